#pragma once
// The UI demo screen shown over the render demo: an info bar with a coin counter and a settings button, a
// title with rich text, a settings card (toggles, a volume slider, fills), a horizontally scrolling board
// list with locked, in-progress and owned cells, and a play button. Buttons and toggles work; tweens float
// the prize star and pulse the new badge (install engine::Tweens on the loop to see them move).

#include "engine/core/Scene.h"
#include "engine/math/Vector.h"

namespace engine {
class Canvas;
}

namespace content {

engine::Canvas& BuildUiDemoScreen(engine::Scene& scene, engine::Vector2 screenSize);

}  // namespace content
