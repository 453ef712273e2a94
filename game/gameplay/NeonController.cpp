/*
 * Works out each lamp's colour from the time since the chase began, instead of keeping a running
 * animation. StartAnimation builds the matching lists of materials and last shown colours and sets
 * the start time. Update folds the elapsed time into one pass, asks LampColor for each lamp and
 * writes only what changed.
 */
#include "game/gameplay/NeonController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Ease.h"

namespace game {

void NeonController::Awake() {
    StartAnimation();
}

void NeonController::StartAnimation() {
    startTime_ = engine::Time::time();
    preMesh = nullptr;
    lampMaterials_.clear();
    shown_.clear();
    shownProperty_ = colorString;
    for (const engine::Ref<engine::MeshRenderer>& lamp : neons) {
        // Empty references are skipped, so a lamp's index counts only existing lamps;
        // lampMaterials_ and shown_ must grow together because they share that index.
        if (!lamp) continue;
        lampMaterials_.emplace_back(std::make_unique<OwnedMaterial>(*lamp, 0, *this))
            ->SetColor(colorString, colorDisable);
        shown_.push_back(colorDisable);
        preMesh = lamp;
    }
}

float NeonController::PassDuration() const {
    const std::size_t lamps = lampMaterials_.size();
    if (lamps == 0) return 0.0f;
    return durationEnable + static_cast<float>(lamps - 1) * std::max(durationEnable, durationDisable);
}

engine::Color NeonController::LampColor(std::size_t lamp, float seconds) const {
    // Lamp k lights from the start of step k; the next step's start darkens it again (the last lamp stays
    // lit to the pass's end).
    const float step = std::max(durationEnable, durationDisable);
    // With three lamps, durationEnable 0.2 and durationDisable 0.5, the steps start at 0, 0.2 and
    // 0.7 seconds and the pass ends at 1.2.
    const auto stepStart = [this, step](std::size_t k) {
        return k == 0 ? 0.0f : durationEnable + static_cast<float>(k - 1) * step;
    };
    const auto eased = [](float elapsed, float duration) {
        const float t = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
        return engine::ApplyEase(engine::Ease::OutQuad, t);
    };
    const float lit = seconds - stepStart(lamp);
    if (lit < 0.0f) return colorDisable;
    if (lamp + 1 < lampMaterials_.size()) {
        const float dark = seconds - stepStart(lamp + 1);
        if (dark >= 0.0f) return engine::Lerp(colorEnable, colorDisable, eased(dark, durationDisable));
    }
    return engine::Lerp(colorDisable, colorEnable, eased(lit, durationEnable));
}

void NeonController::Update() {
    const float pass = PassDuration();
    // A pass of zero length would make fmod return NaN.
    if (pass <= 0.0f) return;
    const float seconds = std::fmod(std::max(engine::Time::time() - startTime_, 0.0f), pass);
    // A changed property makes every lamp be written once, even where its colour is the same.
    const bool sameProperty = colorString == shownProperty_;
    if (!sameProperty) shownProperty_ = colorString;
    for (std::size_t i = 0; i < lampMaterials_.size(); ++i) {
        const engine::Color color = LampColor(i, seconds);
        if (sameProperty && color == shown_[i]) continue;
        lampMaterials_[i]->SetColor(colorString, color);
        shown_[i] = color;
    }
}

}  // namespace game
