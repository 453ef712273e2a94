/*
 * Builds the lamp chase as one endlessly looping sequence. StartAnimation can be called again, as
 * it discards the old chase and materials first; empty lamp slots are skipped.
 */
#include "game/gameplay/NeonController.h"

#include "engine/render/MeshRenderer.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

void NeonController::Awake() {
    StartAnimation();
}

void NeonController::StartAnimation() {
    // Killed before the materials are cleared below, because its tweens point at them.
    sequence.Kill();
    sequence = engine::Tweens::CreateSequence();
    sequence.SetTarget(*this);
    preMesh = nullptr;
    lampMaterials_.clear();
    OwnedMaterial* previous = nullptr;
    for (const engine::Ref<engine::MeshRenderer>& lamp : neons) {
        if (!lamp) continue;
        // Held by pointer so that a material's address stays put while the vector grows; previous
        // and the tweens rely on it.
        auto& material = *lampMaterials_.emplace_back(std::make_unique<OwnedMaterial>(*lamp, 0, *this));
        material.SetColor(colorString, colorDisable);
        sequence.Append(engine::DoColor(material, colorEnable, durationEnable));
        if (previous) sequence.Join(engine::DoColor(*previous, colorDisable, durationDisable));
        preMesh = lamp;
        previous = &material;
    }
    sequence.SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace game
