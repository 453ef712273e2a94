#pragma once
// The camera rig: placed, flown to a pose, or following a target.

#include <functional>

#include "engine/core/Channel.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace game {

class CameraController : public engine::Component {
  public:
    // Completes any camera move, then follows the transform.
    static inline engine::Channel<engine::Transform&> SetTargetAction;
    // Position and Euler angles: stops following, completes any move, jumps to the pose.
    static inline engine::Channel<engine::Vector3, engine::Vector3> SetCameraPositionAction;
    // Position, Euler angles and an arrival callback (may be empty): flies to the pose, then calls it.
    static inline engine::Channel<engine::Vector3, engine::Vector3, std::function<void()>>
        SetTweenCameraPositionAction;
};

}  // namespace game
