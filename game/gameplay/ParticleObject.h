#pragma once
// One pooled effect: a particle system of one ParticleType. Play starts it and keeps the object busy for the
// system's main duration in seconds of real time (unaffected by the game's time scale); the pool never hands
// out a busy object. Particles still alive when the time is up fly on. Its timer's coroutine frame is made
// (and let go) when the object wakes, so that a pool of them plays at once without touching the heap.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "game/core/Enums.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ParticleObject : public engine::Component {
  public:
    ParticleType particleType = ParticleType::Coin;
    // The particle system on the same object, found when the object is created.
    engine::Ref<engine::ParticleSystem> particleSystem;

    ParticleType Type() const { return particleType; }
    bool IsBusy() const { return isBusy_; }

    void Play();
    // The timer that frees the object after `duration` seconds of real time, unless it was played again.
    engine::Routine WaitToDeadParticle(float duration);

    void Awake() override;

  private:
    bool isBusy_ = false;
    int plays_ = 0;
};

}  // namespace game
