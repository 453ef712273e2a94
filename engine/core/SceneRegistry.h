#pragma once
// The live members of one kind in one scene (its enabled renderers, cameras, lights, canvases), in the order
// they were enabled; a scene state, so two scenes in one process never see each other's members.
//   void Light::OnEnable() { engine::SceneRegistry<Light>::Of(scene()).Add(this); }
//   for (Light* light : engine::SceneRegistry<Light>::In(scene)) ...

#include <algorithm>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneState.h"

namespace engine {

template <typename T>
class SceneRegistry final : public SceneState {
  public:
    static SceneRegistry& Of(Scene& scene) { return scene.State<SceneRegistry>(); }
    // The members of `scene`; empty when none was ever enabled there.
    static const std::vector<T*>& In(const Scene& scene) {
        static const std::vector<T*> none;
        const SceneRegistry* registry = scene.FindState<SceneRegistry>();
        return registry ? registry->items_ : none;
    }
    // Takes `item` out of its scene's registry, if that exists (a member going away).
    static void Forget(const Scene& scene, T* item) {
        if (SceneRegistry* registry = scene.FindState<SceneRegistry>()) registry->Remove(item);
    }

    void Add(T* item) {
        if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
    }
    void Remove(T* item) { items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end()); }
    const std::vector<T*>& items() const { return items_; }

  private:
    friend class Scene;
    explicit SceneRegistry(Scene&) {}

    std::vector<T*> items_;
};

}  // namespace engine
