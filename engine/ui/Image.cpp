/*
 * Turns an image's sprite, type and fill settings into triangles on a draw list. The setters store
 * their values through Set, and Populate reads them when the canvas draws: it works out colour,
 * draw state and rectangle, then leaves the vertices to ImageGeometry. Without a sprite the image
 * is drawn with no texture.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/ui/ImageGeometry.h"

namespace engine {

void Image::SetSprite(const Sprite* sprite) {
    Set(sprite_, sprite);
}
void Image::SetType(Type type) {
    Set(type_, type);
}
void Image::SetFillMethod(FillMethod method) {
    Set(fillMethod_, method);
}
void Image::SetFillAmount(float amount) {
    // Kept within 0 to 1: 1.7 becomes 1 and -0.5 becomes 0.
    Set(fillAmount_, Mathf::Clamp01(amount));
}
void Image::SetFillClockwise(bool clockwise) {
    Set(fillClockwise_, clockwise);
}
void Image::SetPreserveAspect(bool keep) {
    Set(preserveAspect_, keep);
}
void Image::SetFillCenter(bool fill) {
    Set(fillCenter_, fill);
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform& rt = rectTransform();
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite_->size.x);
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite_->size.y);
}

void Image::Populate(DrawList& list, const Rect* clip) {
    const Color c = drawColor();
    if (c.a <= 0.0f) return;  // invisible (a transparent hit area): nothing to draw, still a raycast target
    // Set before any geometry is added; the returned mode travels with the target to the geometry
    // functions.
    const float mode = list.SetState(sprite_ ? sprite_->texture.get() : nullptr, clip);
    const Rect uv = sprite_ ? sprite_->uv : Rect{0.0f, 0.0f, 1.0f, 1.0f};
    const Vector2 spriteSize = sprite_ ? sprite_->size : Vector2{0.0f, 0.0f};
    const ImageGeometry::Target target{list, transform().localToWorldMatrix(), PackColor(c), mode};
    Rect rect = rectTransform().rect();
    // Sliced images skip this and fill the whole rectangle.
    if (preserveAspect_ && type_ != Type::Sliced) rect = ImageGeometry::PreserveAspect(rect, spriteSize);
    switch (type_) {
        case Type::Simple:
            ImageGeometry::Simple(target, rect, uv);
            break;
        case Type::Sliced:
            // Without a border there is nothing to slice, so the sprite is drawn as a simple
            // image.
            if (sprite_ && sprite_->hasBorder())
                ImageGeometry::Sliced(target, rect, uv, sprite_->border, spriteSize, fillCenter_);
            else
                ImageGeometry::Simple(target, rect, uv);
            break;
        case Type::Filled:
            if (fillMethod_ == FillMethod::Horizontal)
                ImageGeometry::FilledHorizontal(target, rect, uv, fillAmount_, !fillClockwise_);
            else
                ImageGeometry::FilledRadial(target, rect, uv, fillAmount_, fillClockwise_);
            break;
    }
}

LayoutSizes Image::GetLayoutSizes(int axis) const {
    // The sprite's own size along the axis, or zero without a sprite.
    return {0.0f, sprite_ ? sprite_->size[axis] : 0.0f, -1.0f};
}

}  // namespace engine
