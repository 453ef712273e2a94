#pragma once
// Tween shortcuts for material properties by name ("_DissolveAmount", "_Color", ...). Each sets the
// material as the tween's target: the tween stops when the material's life token reads dead, and
// Tweens::Complete/Kill(material) find it. A property name is kept once for the whole run, so that tweening
// a name used before allocates nothing beyond the tween's record.

#include <string_view>

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenableMaterial;

// The property name of a material's main colour.
inline constexpr const char* kMainColorProperty = "_Color";

Tween DoFloat(TweenableMaterial& material, std::string_view property, float end, float duration);
Tween DoColor(TweenableMaterial& material, std::string_view property, const Color& end, float duration);
// The main colour (kMainColorProperty).
Tween DoColor(TweenableMaterial& material, const Color& end, float duration);

}  // namespace engine
