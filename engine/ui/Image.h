#pragma once
// Image: a sprite (or, without one, a plain rectangle) in the graphic's colour. Simple stretches the sprite
// over the rectangle (optionally keeping its aspect ratio); Sliced keeps the sprite's borders at their size
// (rounded panels and buttons); Filled draws a part of it: horizontal (a bar) or radial (a pie), by
// fillAmount in [0, 1]. The sprite belongs to an atlas that outlives the image.

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Graphic, public LayoutSource {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Radial360 };

    const Sprite* sprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite);
    Type type() const { return type_; }
    void SetType(Type type);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);
    // Radial: clockwise from the top; horizontal: from the left. Otherwise the other way.
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool keep);
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill);
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void Populate(DrawList& list, const Rect* clip) override;
    LayoutSizes GetLayoutSizes(int axis) const override;

  private:
    template <typename T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

    const Sprite* sprite_ = nullptr;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
};

}  // namespace engine
