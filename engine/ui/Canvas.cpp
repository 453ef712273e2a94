/*
 * Scales a reference-sized UI to the screen and caches what it draws. Changes raise one revision
 * counter shared by all canvases; drawList and Raycast first call Refresh, which rebuilds when the
 * counter has moved since this canvas last built. A rebuild runs the layout, walks the tree into
 * items_ in draw order and fills the draw list from it. Raycast reads the same items_ backwards.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask.h"

namespace engine {

float Canvas::ScaleFactor(Vector2 screen, Vector2 reference, float match) {
    // Keeps log2 and the divisions within range; the result 1 also keeps ApplyScale from dividing
    // by zero.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    // For a 2160×1920 screen and a 1080×1920 reference the logs are 1 and 0; a match of 0.5 gives
    // 2^0.5, about 1.41.
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, Mathf::Clamp01(match)));
}

void Canvas::SetScreenSize(Vector2 pixels) {
    // Until the first build even an unchanged size is applied.
    if (pixels == screen_ && built_) return;
    screen_ = pixels;
    ApplyScale();
}

void Canvas::SetReferenceResolution(Vector2 reference) {
    reference_ = reference;
    ApplyScale();
}

void Canvas::SetMatchWidthOrHeight(float match) {
    match_ = Mathf::Clamp01(match);
    ApplyScale();
}

RectTransform& Canvas::rectTransform() const {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    assert(rt && "a Canvas needs a RectTransform: create it with CreateGameObject<engine::RectTransform>");
    return *rt;
}

void Canvas::ApplyScale() {
    scale_ = ScaleFactor(screen_, reference_, match_);
    RectTransform& root = rectTransform();
    root.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    root.SetPivot({0.5f, 0.5f});
    // Size times scale is the screen again: 2160×1920 at 1.41 makes a root of about 1527×1358
    // units.
    root.SetSizeDelta(screen_ / scale_);
    root.SetLocalScale({scale_, scale_, 1.0f});
    // With no parent rectangle the anchored position is the local position: the screen's centre.
    root.SetAnchoredPosition(screen_ * 0.5f);
    NotifyChanged();
}

void Canvas::Awake() {
    ApplyScale();
}

void Canvas::OnEnable() {
    SceneRegistry<Canvas>::Of(scene()).Add(this);
    NotifyChanged();
}

void Canvas::OnDisable() {
    SceneRegistry<Canvas>::Forget(scene(), this);
    NotifyChanged();
}

const std::vector<Canvas*>& Canvas::active(const Scene& scene) {
    return SceneRegistry<Canvas>::In(scene);
}

void Canvas::SortedActive(const Scene& scene, std::vector<Canvas*>& out) {
    const std::vector<Canvas*>& active = SceneRegistry<Canvas>::In(scene);
    out.assign(active.begin(), active.end());
    // Insertion sort: stable, allocation-free, and there are only a few canvases.
    for (std::size_t i = 1; i < out.size(); ++i) {
        Canvas* c = out[i];
        std::size_t j = i;
        // The strict comparison leaves equal orders as they were enabled.
        for (; j > 0 && out[j - 1]->sortingOrder > c->sortingOrder; --j) out[j] = out[j - 1];
        out[j] = c;
    }
}

const DrawList& Canvas::drawList() {
    Refresh();
    return drawList_;
}

Graphic* Canvas::Raycast(Vector2 screenPoint) {
    Refresh();
    // Last drawn is on top, so the first hit from the back wins.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (!it->graphic->raycastTarget) continue;
        if (it->clipped && !it->clip.Contains(screenPoint)) continue;
        if (it->graphic->Raycast(screenPoint)) return it->graphic;
    }
    return nullptr;
}

void Canvas::Refresh() {
    if (built_ && builtRevision_ == revision_) return;
    // Layout comes first because the mask rectangles and the graphics below are read from its
    // result.
    LayoutRebuilder::Rebuild(rectTransform());
    items_.clear();
    // Collect tests only activeSelf on the way down, so inactive ancestors of the canvas are ruled
    // out here.
    if (gameObject().activeInHierarchy()) Collect(transform(), nullptr);
    drawList_.Clear();
    for (const Item& item : items_) item.graphic->Populate(drawList_, item.clipped ? &item.clip : nullptr);
    built_ = true;
    // Read after the rebuild, so changes the layout itself made don't cause another one on the
    // next call.
    builtRevision_ = revision_;
}

void Canvas::Collect(Transform& node, const Rect* clip) {
    if (!node.gameObject().activeSelf()) return;
    // Children point at this local while the recursion below runs; items copy the rectangle, so
    // none outlives it.
    Rect ownClip;
    const Rect* childClip = clip;
    if (RectTransform* rt = RectTransform::As(node)) {
        const RectTransform::UiParts& parts = rt->uiParts();
        if (parts.graphic && parts.graphic->isActiveAndEnabled())
            items_.push_back({parts.graphic, clip != nullptr, clip ? *clip : Rect{}});
        // Handled after the node's own graphic was added: a mask clips its children, not itself,
        // and nested masks narrow to their intersection.
        if (parts.mask && parts.mask->isActiveAndEnabled()) {
            const Rect mine = rt->ScreenRect();
            ownClip = clip ? mine.Intersect(*clip) : mine;
            childClip = &ownClip;
        }
    }
    for (Transform* child : node.children()) Collect(*child, childClip);
}

}  // namespace engine
