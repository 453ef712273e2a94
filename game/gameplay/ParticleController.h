#pragma once
// The pool of particle effects.

#include "engine/core/Channel.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "game/core/Enums.h"

namespace game {

class ParticleController : public engine::Component {
  public:
    // Plays a pooled effect of the type at the world position.
    static inline engine::Channel<engine::Vector3, ParticleType> PlayParticleAction;
};

}  // namespace game
