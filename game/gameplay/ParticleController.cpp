/*
 * Turns play requests from a static channel into effects placed in the world. A request first
 * searches the existing copies for an idle one of its type and otherwise builds one from a
 * template. The new copy joins the same list, so later requests can find it once its timer has
 * cleared.
 */
#include "game/gameplay/ParticleController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/Enums.h"
#include "game/gameplay/ParticleObject.h"

namespace game {

void ParticleController::OnEnable() {
    PlayParticleAction.Subscribe(*this, &ParticleController::PlayParticle);
}

void ParticleController::OnDisable() {
    PlayParticleAction.Unsubscribe(*this, &ParticleController::PlayParticle);
}

void ParticleController::PlayParticle(engine::Vector3 position, ParticleType particleType) {
    ParticleObject* effect = GetFreeParticle(particleType);
    if (!effect) return;
    // The move comes before Play so that emission starts at the requested place and not where the
    // copy last played.
    effect->transform().SetPosition(position);
    effect->Play();
}

ParticleObject* ParticleController::GetFreeParticle(ParticleType particleType) {
    // A Ref can be empty once its object is gone, so it is tested before the copy is asked
    // anything.
    for (const engine::Ref<ParticleObject>& copy : particleObjects) {
        if (copy && !copy->IsBusy() && copy->Type() == particleType) return copy.get();
    }
    return CreateParticle(particleType);
}

ParticleObject* ParticleController::CreateParticle(ParticleType particleType) {
    const auto it =
        std::find_if(particlePrefab.begin(), particlePrefab.end(),
                     [particleType](const ParticleTemplate& t) { return t.Type() == particleType; });
    if (it == particlePrefab.end() || !it->prefab.valid()) {
        engine::Log::Error("ParticleController has no template for {0}", std::string(ToString(particleType)));
        return nullptr;
    }
    engine::GameObject& copy = scene().Instantiate(it->prefab, &transform());
    auto* effect = copy.GetComponent<ParticleObject>();
    if (!effect) {
        engine::Log::Error("The {0} template '{1}' makes no ParticleObject",
                           std::string(ToString(particleType)), it->prefab.name());
        return nullptr;
    }
    // The requested type overwrites whatever the prefab carried, because GetFreeParticle matches
    // copies by this field.
    effect->particleType = particleType;
    particleObjects.emplace_back(*effect);
    return effect;
}

}  // namespace game
