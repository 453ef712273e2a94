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
    RectTransform* r = &rect;
    return Tweens::To<Vector2>([r] { return r->anchoredPosition(); },
                               [r](Vector2 p) { r->SetAnchoredPosition(p); }, anchoredPosition, duration)
        .SetTarget(rect);
}

Tween DoAnchorPosY(RectTransform& rect, float y, float duration) {
    RectTransform* r = &rect;
    return Tweens::To<float>([r] { return r->anchoredPosition().y; },
                             [r](float v) {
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
    Graphic* g = &graphic;
    return Tweens::To<Color>([g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, color, duration)
        .SetTarget(graphic);
}

Tween DoFade(Graphic& graphic, float alpha, float duration) {
    Graphic* g = &graphic;
    return Tweens::To<float>([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, duration)
        .SetTarget(graphic);
}

Tween DoFillAmount(Image& image, float fillAmount, float duration) {
    Image* i = &image;
    return Tweens::To<float>([i] { return i->fillAmount(); }, [i](float v) { i->SetFillAmount(v); },
                             fillAmount, duration)
        .SetTarget(image);
}

Tween DoValue(Slider& slider, float value, float duration) {
    Slider* s = &slider;
    return Tweens::To<float>([s] { return s->value(); }, [s](float v) { s->SetValue(v); }, value, duration)
        .SetTarget(slider);
}

Tween DoPreferredSize(LayoutElement& element, Vector2 preferredSize, float duration) {
    LayoutElement* e = &element;
    return Tweens::To<Vector2>([e] { return e->preferredSize(); }, [e](Vector2 v) { e->SetPreferredSize(v); },
                               preferredSize, duration)
        .SetTarget(element);
}

}  // namespace engine
