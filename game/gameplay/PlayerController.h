#pragma once
// The rider: movement, steering, and its body.

#include "engine/core/Channel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class PlayerController : public engine::Component {
  public:
    // The rider takes the transform's world position and rotation.
    static inline engine::Channel<engine::Transform&> SetPlayerPositionAction;
    // Detaches the body from the board and places it at the transform.
    static inline engine::Channel<engine::Transform&> SetPlayerBodyPositionAction;
    // The body's appear effect.
    static inline engine::Channel<> EffectShowPlayerAction;
    // The body's disappear effect, trail off.
    static inline engine::Channel<> HidePlayerBodyAction;

    // The board's transform, a child of the rider root; a wall's bullet starts there.
    engine::Ref<engine::Transform> zedavavoTransform;
    engine::Transform* ZedavavoTransform() const { return zedavavoTransform.get(); }
};

}  // namespace game
