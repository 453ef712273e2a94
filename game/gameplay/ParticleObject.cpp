/*
 * Marks a particle effect busy when it plays and frees it once a wait of the effect's duration
 * ends.
 */
#include "game/gameplay/ParticleObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void ParticleObject::Awake() {
    particleSystem = GetComponent<engine::ParticleSystem>();
    if (!particleSystem)
        engine::Log::Error("ParticleObject '{0}' has no particle system", gameObject().name());
    engine::StartRoutine(*this, WaitToDeadParticle(0.0f));
}

void ParticleObject::Play() {
    if (!particleSystem) return;
    particleSystem->Play();
    isBusy_ = true;
    ++plays_;
    engine::StartRoutine(*this, WaitToDeadParticle(particleSystem->main.duration));
}

engine::Routine ParticleObject::WaitToDeadParticle(float duration) {
    // Remembers which play this wait belongs to: if a 2-second effect is replayed after 1 second,
    // the first wait finds the counter moved on and leaves it busy.
    const int play = plays_;
    co_await engine::WaitForSecondsRealtime(duration);
    if (play == plays_) isBusy_ = false;
}

}  // namespace game
