#pragma once
// Graphic: the base of everything a Canvas draws (Image, Text). Graphics are drawn in hierarchy order (a
// parent before its children, siblings in order) and the last one drawn under a point is the topmost
// raycast target. Disabling the component hides the graphic only: the object's children still draw.

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Graphic : public Component {
  public:
    const Color& color() const { return color_; }
    void SetColor(const Color& c);
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { SetColor(color_.WithAlpha(a)); }
    // Multiplied with color when drawing. Buttons and toggles put their pressed and disabled looks here, so
    // that they never fight the game's own colour changes.
    const Color& tint() const { return tint_; }
    void SetTint(const Color& c);

    // Whether pointer events may stop at this graphic.
    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    // Whether a screen point falls on the graphic; the canvas checks masks before asking.
    virtual bool Raycast(Vector2 screenPoint) const;
    // Appends the graphic's triangles to the list (clip is the mask rectangle, or null).
    virtual void Populate(DrawList& list, const Rect* clip) = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    // Tells the canvases that something they draw changed.
    static void SetDirty();
    Color drawColor() const;
    // A vertex at a point of the local rectangle space.
    static UiVertex Vertex(const Matrix4& toWorld, Vector2 local, Vector2 uv, std::uint32_t color,
                           float mode);

  private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
};

}  // namespace engine
