/*
 * Keeps a graphic's colour and tint and tells the canvases when its look changes. The colour
 * setters, OnEnable and OnDisable all end in SetDirty, which notifies Canvas as a whole and not
 * one canvas. Awake and OnDestroy add the graphic to its RectTransform's UI parts and take it out
 * again.
 */
#include "engine/ui/Graphic.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Graphic::SetColor(const Color& c) {
    if (c == color_) return;
    color_ = c;
    SetDirty();
}

void Graphic::SetTint(const Color& c) {
    if (c == tint_) return;
    tint_ = c;
    SetDirty();
}

RectTransform& Graphic::rectTransform() const {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    assert(rt && "UI objects need a RectTransform: create them with CreateGameObject<engine::RectTransform>");
    return *rt;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    return rectTransform().ContainsScreenPoint(screenPoint);
}

void Graphic::Awake() {
    RectTransform::AttachPart<Graphic>(*this, &RectTransform::UiParts::graphic);
}
void Graphic::OnDestroy() {
    RectTransform::DetachPart<Graphic>(*this, &RectTransform::UiParts::graphic);
}

void Graphic::OnEnable() {
    SetDirty();
}
void Graphic::OnDisable() {
    SetDirty();
}

void Graphic::SetDirty() {
    Canvas::NotifyChanged();
}

// Multiplied per channel, alpha included: alpha 0.8 under a tint alpha of 0.5 draws at 0.4.
Color Graphic::drawColor() const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
}

UiVertex Graphic::Vertex(const Matrix4& toWorld, Vector2 local, Vector2 uv, std::uint32_t color, float mode) {
    // w = 1 makes the matrix's translation count.
    const Vector4 p = toWorld * Vector4(local, 0.0f, 1.0f);
    return {{p.x, p.y}, uv, color, 0u, 0.0f, mode};
}

}  // namespace engine
