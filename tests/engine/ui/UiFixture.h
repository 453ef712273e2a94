#pragma once
// A scene with a screen-space canvas, and helpers to build UI objects under it.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

class UiFixture {
  public:
    explicit UiFixture(engine::Vector2 screen = {1080.0f, 1920.0f}) {
        engine::GameObject& go = scene.CreateGameObject<engine::RectTransform>("Canvas");
        canvas = &go.AddComponent<engine::Canvas>();
        canvas->SetScreenSize(screen);
    }

    engine::RectTransform& root() const { return canvas->rectTransform(); }

    // A child rectangle: anchors, pivot, anchored position and size delta.
    engine::RectTransform& Rect(const std::string& name, engine::RectTransform* parent,
                                engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 pivot,
                                engine::Vector2 anchored, engine::Vector2 sizeDelta) {
        engine::GameObject& go =
            scene.CreateGameObject<engine::RectTransform>(name, parent ? parent : &root());
        auto& rt = static_cast<engine::RectTransform&>(go.transform());
        rt.SetAnchors(anchorMin, anchorMax);
        rt.SetPivot(pivot);
        rt.SetAnchoredPosition(anchored);
        rt.SetSizeDelta(sizeDelta);
        return rt;
    }
    // A centred box of `size` at `anchored` (centre anchors and pivot).
    engine::RectTransform& Box(const std::string& name, engine::RectTransform* parent,
                               engine::Vector2 anchored, engine::Vector2 size) {
        return Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, anchored, size);
    }

    engine::Scene scene;
    engine::Canvas* canvas = nullptr;
};

}  // namespace testing_support
