#include "engine/anim/Animators.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Scene.h"

namespace engine {

Animators& Animators::Of(Scene& scene) {
    return scene.State<Animators>();
}

void Animators::Evaluate(const FrameTime& time) {
    // By index: evaluation calls no game code, but stays safe if it ever does.
    for (std::size_t i = 0; i < enabled_.size(); ++i) enabled_[i]->Evaluate(time.deltaTime);
}

void Animators::Remove(Animator& animator) {
    enabled_.erase(std::remove(enabled_.begin(), enabled_.end(), &animator), enabled_.end());
}

}  // namespace engine
