#pragma once
// Slider: a value in [minValue, maxValue], drawn as a fill rectangle (anchored from the left edge to the
// value's fraction) and an optional handle. The value is always clamped to the range (also when the range
// changes) and rounded when wholeNumbers is set; onValueChanged is raised whenever the value actually
// changes. A pointer press or drag on it sets the value, while it is interactable; a display-only slider
// (progress and loading bars) ignores pointers and keeps its normal look.

#include "engine/core/Ref.h"
#include "engine/ui/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler {
  public:
    Event<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // The value's place in the range, 0..1 (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);
    // Not interactable and without the disabled tint.
    void SetDisplayOnly();

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

  private:
    float Constrain(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vector2 screenPoint);

    float min_ = 0.0f, max_ = 1.0f, value_ = 0.0f;
    bool wholeNumbers_ = false;
    Ref<RectTransform> fill_, handle_;
};

}  // namespace engine
