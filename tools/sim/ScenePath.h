#pragma once
// UI objects by a path of names, as scripts and the bot name them: "Canvas/MainPanel/PlayArea". The first
// name is a root object of the scene; each further name is looked up among the descendants of the one before
// it, depth first, the first match winning, so containers in between need not be named.

#include <optional>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/math/Vector.h"

namespace sim {

// Null when some name of the path is not found.
engine::GameObject* FindByPath(const engine::Scene& scene, std::string_view path);

// The centre of a UI object's rectangle on the screen, in pixels from the bottom-left; none for an object
// without a rectangle.
std::optional<engine::Vector2> ScreenCentre(const engine::GameObject& object);

}  // namespace sim
