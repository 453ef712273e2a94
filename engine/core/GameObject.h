#pragma once
// GameObject: a named node of the scene with a tag, an active flag, one Transform (a RectTransform for UI
// objects) and an ordered list of components. The Scene owns it; hold a Ref<GameObject> to outlive it.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class GameObject final : public Object {
  public:
    GameObject(Scene& scene, std::string name, std::unique_ptr<Transform> transform);
    ~GameObject() override;

    Scene& scene() const { return *scene_; }
    Transform& transform() const { return *transform_; }

    // Exact, case-sensitive tag comparison.
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Deactivating calls OnDisable on the enabled components of the subtree that were active; activating
    // calls Awake (first time) and OnEnable.
    void SetActive(bool value);

    // Adds a component; on an object active in the hierarchy it gets Awake and OnEnable at once (unless a
    // prefab is being built, whose walk does that afterwards).
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        Attach(std::move(owned), Component::OverriddenCallbacks<T>());
        return component;
    }

    // First component of type T (or derived), or null.
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->pendingDestroy_) return typed;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        GetComponents(found);
        return found;
    }
    // The same into `found` (cleared first), so that a caller that keeps the vector allocates nothing.
    template <typename T>
    void GetComponents(std::vector<T*>& found) const {
        found.clear();
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->pendingDestroy_) found.push_back(typed);
        }
    }
    // Depth-first in hierarchy order, this object first; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : transform_->children()) {
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls OnTriggerEnter on every component of this object that overrides it.
    void SendTriggerEnter(Collider& other);

  private:
    friend class Scene;
    void Attach(std::unique_ptr<Component> component, std::uint32_t callbacks);
    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* c : GetComponents<T>()) found.push_back(c);
        for (Transform* child : transform_->children())
            child->gameObject().CollectInChildren(found, includeInactive);
    }

    Scene* scene_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool pendingDestroy_ = false;
    bool building_ = false;  // created while a prefab is being built: the build's walk awakes it
    bool dying_ = false;     // in a subtree being destroyed now: nothing of it is woken or enabled again
    std::size_t sceneIndex_ = 0;
    Transform* transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
