#pragma once
// Animators: the enabled animators of one scene, evaluated once per frame in the Animators phase with the
// frame's scaled time, in the order they were enabled. Owned by the scene.
//   loop.AddPhaseHandler(engine::Phase::Animators, engine::Animators::Of(scene),
//   &engine::Animators::Evaluate);

#include <cstddef>
#include <vector>

#include "engine/core/SceneState.h"

namespace engine {

class Animator;
struct FrameTime;
class Scene;

class Animators final : public SceneState {
  public:
    static Animators& Of(Scene& scene);

    // The Animators phase.
    void Evaluate(const FrameTime& time);

    void Add(Animator& animator) { enabled_.push_back(&animator); }
    void Remove(Animator& animator);
    std::size_t size() const { return enabled_.size(); }

  private:
    friend class Scene;  // made only as the scene's state
    explicit Animators(Scene&) {}

    std::vector<Animator*> enabled_;
};

}  // namespace engine
