#pragma once
// Base of the state an engine module keeps per scene (its registry of live members, its physics world):
// made by Scene::State<T>() on first use, found by Scene::FindState<T>(), destroyed with the scene after its
// objects. Two scenes in one process never see each other's state.

namespace engine {

class SceneState {
  public:
    SceneState() = default;
    virtual ~SceneState() = default;
    SceneState(const SceneState&) = delete;
    SceneState& operator=(const SceneState&) = delete;
};

}  // namespace engine
