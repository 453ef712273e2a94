#pragma once
// The loading splash's look: the title over a dark field, the loading bar and the version line at the foot.

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/PromoPanelController.h"

namespace content {

// Seconds the splash's bar takes to fill.
inline constexpr float kSplashFillingTime = 1.5f;

// The splash panel under `canvas`, loading the profile of `playerStorage` when its bar is full. It registers
// with the panel manager as it is created.
game::PromoPanelController& BuildSplash(engine::UiFactory& ui, engine::RectTransform& canvas,
                                        game::PlayerStorage& playerStorage);

}  // namespace content
