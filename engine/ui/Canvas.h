#pragma once
// Canvas: the root of a screen-space UI. It scales its reference resolution (1080×1920, portrait) onto the
// screen: the scale factor blends between matching the width (0) and matching the height (1) in log space,
// so the layout keeps its proportions on every aspect ratio. The canvas object's RectTransform becomes the
// screen-sized root rectangle; world space below it is screen pixels.
//
// Each frame the renderer asks for drawList(); the layout pass and the rebuild run only when something of any
// UI changed since the last call (any RectTransform, Graphic or layout value), so a settled screen costs a
// comparison. Raycasts use the same, up-to-date draw order.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Graphic;

class Canvas : public Component {
  public:
    static constexpr Vector2 kReferenceResolution{1080.0f, 1920.0f};

    // Reference resolution and width/height match as the scaler uses them.
    static float ScaleFactor(Vector2 screen, Vector2 reference, float matchWidthOrHeight);

    void SetScreenSize(Vector2 pixels);
    Vector2 screenSize() const { return screen_; }
    void SetReferenceResolution(Vector2 reference);
    Vector2 referenceResolution() const { return reference_; }
    void SetMatchWidthOrHeight(float match);
    float matchWidthOrHeight() const { return match_; }
    // While on, the match follows the screen's shape instead: the width on screens narrower than the
    // reference, the height on wider ones, so the whole reference rectangle is always on screen (a portrait
    // layout stands in the middle of a wide window).
    void SetFitWholeReference(bool fit);
    bool fitWholeReference() const { return fit_; }
    float scaleFactor() const { return scale_; }
    // Canvases with a higher order draw later and get pointer events first.
    int sortingOrder = 0;

    RectTransform& rectTransform() const;

    // Layout and draw list, brought up to date when anything changed.
    const DrawList& drawList();
    // The topmost enabled raycast target under a screen point, or null.
    Graphic* Raycast(Vector2 screenPoint);
    // How many graphics the last rebuild drew.
    std::size_t graphicCount() const { return items_.size(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Called by every change that affects what a UI looks like.
    static void NotifyChanged() { ++revision_; }
    static std::uint64_t revision() { return revision_; }
    // Enabled canvases on active objects of `scene`, in the order they were enabled.
    static const std::vector<Canvas*>& active(const Scene& scene);
    // The active canvases of `scene` by sorting order, lowest (drawn first) to highest, equal orders as
    // enabled. Reuses `out`'s storage: no allocation once it has grown.
    static void SortedActive(const Scene& scene, std::vector<Canvas*>& out);

  private:
    struct Item {
        Graphic* graphic = nullptr;
        bool clipped = false;
        Rect clip;
    };
    void ApplyScale();
    void Refresh();
    void Collect(Transform& node, const Rect* clip);

    Vector2 screen_ = kReferenceResolution;
    Vector2 reference_ = kReferenceResolution;
    float match_ = 0.5f;
    bool fit_ = false;
    float scale_ = 1.0f;
    std::vector<Item> items_;
    DrawList drawList_;
    std::uint64_t builtRevision_ = 0;
    bool built_ = false;

    static inline std::uint64_t revision_ = 1;
};

}  // namespace engine
