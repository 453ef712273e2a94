#pragma once
// Tween shortcuts for the UI, on the tween engine (see engine/tween/Tweens.h). Each sets the animated object
// as the tween's target: the tween stops when it is destroyed, and Tweens::Complete/Kill(object) find it.
// Anchored-position tweens target the RectTransform, like DoScale (TransformTweens.h, the local-scale
// shortcut for UI objects too), so Tweens::Kill(rectTransform) stops every tween moving or scaling it.

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

class Graphic;
class Image;
class LayoutElement;
class RectTransform;
class Slider;

Tween DoAnchorPos(RectTransform& rect, Vector2 anchoredPosition, float duration);
// Only y moves; x stays whatever it is each frame (another tween may move it).
Tween DoAnchorPosY(RectTransform& rect, float y, float duration);
Tween DoAnchorPosX(RectTransform& rect, float x, float duration);
Tween DoColor(Graphic& graphic, const Color& color, float duration);
// The alpha only.
Tween DoFade(Graphic& graphic, float alpha, float duration);
Tween DoFillAmount(Image& image, float fillAmount, float duration);
// Through Slider::SetValue: clamped to the range, and onValueChanged is raised as the value moves.
Tween DoValue(Slider& slider, float value, float duration);
// Preferred width and height together.
Tween DoPreferredSize(LayoutElement& element, Vector2 preferredSize, float duration);

}  // namespace engine
