/*
 * Each shortcut pairs a getter with a setter on one UI object and hands them to the tween engine
 * with an end value and a duration. Most go through DoProperty; the single-axis moves build their
 * own pair, because one float has to be merged into a Vector2.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine {

// The lambdas capture one pointer, which fits std::function's inline storage: no allocation per shortcut.

Tween DoAnchorPos(RectTransform& rect, Vector2 anchoredPosition, float duration) {
    return DoProperty<&RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition>(
        rect, anchoredPosition, duration);
}

Tween DoAnchorPosY(RectTransform& rect, float y, float duration) {
    RectTransform* r = &rect;
    // This form is given only lambdas, so the target is set by hand; without it, destroying the
    // rectangle would not stop the tween, and the setter would write through a dangling pointer.
    return Tweens::To<float>([r] { return r->anchoredPosition().y; },
                             [r](float v) {
                                 // X is read again at every step instead of being captured at the
                                 // start, so a DoAnchorPosX tween can run at the same time.
                                 r->SetAnchoredPosition({r->anchoredPosition().x, v});
                             },
                             y, duration)
        .SetTarget(rect);
}

Tween DoAnchorPosX(RectTransform& rect, float x, float duration) {
    RectTransform* r = &rect;
    return Tweens::To<float>([r] { return r->anchoredPosition().x; },
                             [r](float v) {
                                 r->SetAnchoredPosition({v, r->anchoredPosition().y});
                             },
                             x, duration)
        .SetTarget(rect);
}

Tween DoColor(Graphic& graphic, const Color& color, float duration) {
    // The colour includes alpha, so this and DoFade running together on one graphic both write its
    // alpha.
    return DoProperty<&Graphic::color, &Graphic::SetColor>(graphic, color, duration);
}

Tween DoFade(Graphic& graphic, float alpha, float duration) {
    return DoProperty<&Graphic::alpha, &Graphic::SetAlpha>(graphic, alpha, duration);
}

Tween DoFillAmount(Image& image, float fillAmount, float duration) {
    return DoProperty<&Image::fillAmount, &Image::SetFillAmount>(image, fillAmount, duration);
}

Tween DoValue(Slider& slider, float value, float duration) {
    return DoProperty<&Slider::value, &Slider::SetValue>(slider, value, duration);
}

Tween DoPreferredSize(LayoutElement& element, Vector2 preferredSize, float duration) {
    return DoProperty<&LayoutElement::preferredSize, &LayoutElement::SetPreferredSize>(element, preferredSize,
                                                                                       duration);
}

}  // namespace engine
