#pragma once
// Scene: owns every GameObject and runs their lifecycle. The frame loop calls the Run* phases; everything
// else is the API game code uses (create, instantiate, destroy).

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/CallbackReceivers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneState.h"

namespace engine {

class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new active object under `parent` (a root when null), with a Transform of type TransformT.
    template <typename TransformT = Transform>
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr) {
        return Adopt(std::make_unique<GameObject>(*this, std::move(name), std::make_unique<TransformT>()),
                     parent);
    }

    // Builds the prefab under `parent`, then walks the new objects in pre-order: Awake, then OnEnable, for
    // each component of an active object. Nested instantiation inside a builder joins the outer walk.
    GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);

    // Deferred to the end of the frame: OnDisable (when enabled and active), OnDestroy, then freed, for the
    // object and its subtree (or the one component). Destroying twice is harmless; a Transform cannot be
    // destroyed on its own (destroy its GameObject).
    //
    // The callbacks of a dying subtree may create, activate, re-parent and destroy objects. Nothing of the
    // subtree comes alive again: activating or enabling it, or adding components to it, does nothing. An
    // object a callback moves into the dying subtree dies with it (OnDisable and OnDestroy included); one
    // moved out of it dies all the same.
    void Destroy(Object& object);
    // The same at once. For tools and tests; never from a callback of the subtree being destroyed.
    void DestroyImmediate(Object& object);
    // Destroys every object at once (end of a test, end of the game).
    void Clear();

    std::vector<GameObject*> roots() const { return roots_; }
    std::size_t objectCount() const { return objects_.size(); }
    // First object of that name, active or not, in creation order; null when there is none.
    GameObject* Find(std::string_view name) const;

    // Phases of the frame loop.
    void RunFixedUpdate();
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    void RunDestroys();
    void DispatchApplicationPause(bool paused);
    void DispatchApplicationQuit();

    // This scene's state of type T (a SceneState made from Scene&, with Scene a friend), made on first use.
    template <typename T>
    T& State() {
        static_assert(std::is_base_of_v<SceneState, T>);
        if (T* found = FindState<T>()) return *found;
        std::unique_ptr<T> made(new T(*this));  // states keep their constructors for the scene
        T& state = *made;
        states_.emplace_back(&kStateKey<T>, std::move(made));
        return state;
    }
    // The same when it was made, else null.
    template <typename T>
    T* FindState() const {
        for (const auto& [key, state] : states_) {
            if (key == &kStateKey<T>) return static_cast<T*>(state.get());
        }
        return nullptr;
    }

    // How many components receive each per-frame callback now (benchmarks and tests).
    std::size_t updateReceivers() const { return update_.size(); }

  private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    template <typename T>
    static constexpr char kStateKey = 0;  // one address per state type

    GameObject& Adopt(std::unique_ptr<GameObject> object, Transform* parent);
    void OnComponentAdded(Component& component);
    void OnActiveInHierarchyChanged(GameObject& object, bool nowActive);
    void OnParentChanged(GameObject& object);
    void OnComponentEnabledChanged(Component& component);
    int RootIndex(const GameObject& object) const;

    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    // Calls visit on each child of the object as the children are when it starts (callbacks may move them).
    template <typename Visit>
    void ForEachChildAsItWas(GameObject& object, Visit visit);
    void WakeComponent(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void JoinLists(Component& component);
    void LeaveLists(Component& component);
    void DestroyGameObjectNow(GameObject& object);
    void MarkDying(GameObject& object, std::vector<Ref<GameObject>>& dying);
    void DestroyComponentNow(Component& component);
    void Free(GameObject& object);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    static constexpr std::size_t kStartRoom = 64;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Component>> starting_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<GameObject*> built_;
    int buildDepth_ = 0;
    // The children lists of the (de)activation walks under way, nested ones stacked above the outer ones;
    // kept between walks, so that switching objects on and off allocates nothing once warm.
    std::vector<Transform*> walkStack_;

    CallbackReceivers update_;
    CallbackReceivers lateUpdate_;
    CallbackReceivers fixedUpdate_;
    CallbackReceivers pause_;
    CallbackReceivers quit_;
    // Module states, destroyed after the objects (Clear runs first in the destructor).
    std::vector<std::pair<const void*, std::unique_ptr<SceneState>>> states_;
};

}  // namespace engine
