/*
 * Keeps a number within its range and mirrors it in the anchors of the fill and handle. Setters,
 * range changes and pointer input all end in Set, which constrains the value, redraws and then
 * notifies. Pointer positions arrive there as a fraction of the track's width.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

void Slider::SetMinValue(float v) {
    if (v == min_) return;
    min_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    if (v == max_) return;
    max_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    if (whole == wholeNumbers_) return;
    wholeNumbers_ = whole;
    Set(value_, true);
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::Constrain(float v) const {
    // With min above max the range is empty and the value sits at min.
    float c = max_ >= min_ ? Mathf::Clamp(v, min_, max_) : min_;
    if (wholeNumbers_) c = std::round(c);
    return c;
}

void Slider::Set(float v, bool notify) {
    const float next = Constrain(v);
    // An unchanged value still needs a redraw because the range may have moved: 5 in 0..10 fills
    // half, but after SetMaxValue(20) a quarter, without an event.
    if (next == value_) {
        UpdateVisuals();
        return;
    }
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    return max_ > min_ ? Mathf::InverseLerp(min_, max_, value_) : 0.0f;
}

void Slider::SetNormalizedValue(float t) {
    // Going through SetValue applies rounding and raises the event: in 0..10 with whole numbers,
    // 0.26 becomes 2.6, then 3.
    SetValue(Mathf::Lerp(min_, max_, t));
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_ = handle;
    UpdateVisuals();
}

void Slider::SetDisplayOnly() {
    transition = Transition::None;
    SetInteractable(false);
    // SetInteractable returns early when the slider was already off, so the tint is cleared here
    // as well.
    ApplyLook();
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fill_.get()) fill->SetAnchors({0.0f, 0.0f}, {t, 1.0f});
    if (RectTransform* handle = handle_.get()) handle->SetAnchors({t, 0.0f}, {t, 1.0f});
}

// Measures against the fill's parent because the fill itself changes width with the value. On a
// track 200 wide starting at x = -100, a local x of 50 gives 150 / 200 = 0.75.
void Slider::SetFromPointer(Vector2 screenPoint) {
    // The track is the fill's parent (the fill area), or the slider itself.
    RectTransform* track = fill_ ? fill_->parentRect() : nullptr;
    if (!track) track = dynamic_cast<RectTransform*>(&transform());
    if (!track) return;
    const auto local = track->ScreenPointToLocalPoint(screenPoint);
    const Rect& r = track->rect();
    if (!local || r.width <= 0) return;
    SetNormalizedValue((local->x - r.x) / r.width);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The base call comes first, so the pressed look is already in place when value listeners run.
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace engine
