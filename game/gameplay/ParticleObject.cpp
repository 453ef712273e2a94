/*
 * Starts a particle system and marks the object busy until a real-time timer clears the mark.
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
}

void ParticleObject::Play() {
    // Without a system the object is not marked busy, since no timer would run to free it.
    if (!particleSystem) return;
    particleSystem->Play();
    isBusy_ = true;
    engine::StartRoutine(*this, WaitToDeadParticle(particleSystem->main.duration));
}

engine::Routine ParticleObject::WaitToDeadParticle(float duration) {
    co_await engine::WaitForSecondsRealtime(duration);
    isBusy_ = false;
}

}  // namespace game
