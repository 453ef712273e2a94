/*
 * Turns the player's render scale choice into preference text, a settings label and renderer
 * settings, with percentage text as the shared form for storing and showing it.
 */
#include "game/ui/RenderScaleChoice.h"

#include <cmath>
#include <iterator>

#include "engine/prefs/Prefs.h"
#include "engine/render/RenderSettings.h"

namespace game {

namespace {

constexpr const char* kAutomatic = "auto";

std::string Percentage(float scale) {
    return std::to_string(std::lround(scale * 100.0f));
}

}  // namespace

RenderScaleChoice RenderScaleChoice::Load() {
    const std::string text = engine::Prefs::GetString(kPrefsKey, kAutomatic);
    // Matching is by text, so "75" gives 0.75, while "60" or "075" falls through to automatic.
    for (float s : kFixedScales) {
        if (text == Percentage(s)) return RenderScaleChoice(s);
    }
    return Automatic();
}

RenderScaleChoice RenderScaleChoice::Next() const {
    if (automatic()) return RenderScaleChoice(kFixedScales[0]);
    for (std::size_t i = 0; i + 1 < std::size(kFixedScales); ++i) {
        // Exact float comparison works because a fixed value is only ever copied from this table;
        // 0.25, the last entry, matches nothing here and wraps to automatic.
        if (kFixedScales[i] == fixed_) return RenderScaleChoice(kFixedScales[i + 1]);
    }
    return Automatic();
}

std::string RenderScaleChoice::Label() const {
    if (!automatic()) return Percentage(fixed_) + "%";
    return "AUTO " + Percentage(engine::RenderSettings::current().renderScale) + "%";
}

void RenderScaleChoice::Store() const {
    engine::Prefs::SetString(kPrefsKey, automatic() ? kAutomatic : Percentage(fixed_));
}

void RenderScaleChoice::Apply() const {
    engine::RenderSettings& settings = engine::RenderSettings::current();
    if (automatic()) {
        // Reads the previous mode, so the flag must be overwritten only after this.
        if (!settings.automaticRenderScale) settings.renderScale = 1.0f;
    } else {
        settings.renderScale = fixed_;
    }
    settings.automaticRenderScale = automatic();
}

}  // namespace game
