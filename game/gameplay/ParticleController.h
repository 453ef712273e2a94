#pragma once
// The pool of particle effects (one in the scene). PlayParticleAction plays an effect of a type at a world
// position on the first free copy of that type, in creation order, or on a new copy when every one is busy.
// Copies are children of the pool's object and are never destroyed: the pool only grows, and after the first
// few requests of a type no new copies are made as long as requests do not outpace the effects.

#include <vector>

#include "engine/core/Channel.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/Enums.h"

namespace game {

class ParticleObject;

// An effect template: what its copies are and how to build one (the built root carries a ParticleObject).
struct ParticleTemplate {
    ParticleType particleType = ParticleType::Coin;
    engine::Prefab prefab;

    ParticleType Type() const { return particleType; }
};

class ParticleController : public engine::Component {
  public:
    // Plays a pooled effect of the type at the world position.
    static inline engine::Channel<engine::Vector3, ParticleType> PlayParticleAction;

    // One template per ParticleType; the first of a type is used.
    std::vector<ParticleTemplate> particlePrefab;
    // Every copy made so far, in creation order.
    std::vector<engine::Ref<ParticleObject>> particleObjects;

    // Listener of PlayParticleAction. A type without a template is a content error: logged, nothing plays.
    void PlayParticle(engine::Vector3 position, ParticleType particleType);
    // The first free copy of the type, or a new one; null only when none can be made.
    ParticleObject* GetFreeParticle(ParticleType particleType);
    // A new copy under the pool's object; null (logged) when the type has no template or the template makes
    // no ParticleObject.
    ParticleObject* CreateParticle(ParticleType particleType);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
