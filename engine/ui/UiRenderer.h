#pragma once
// UiRenderer: what draws canvases' draw lists on a screen (GlUiRenderer in engine/render/gl). Its Render
// phase handler sizes every active canvas to the screen and draws them by sorting order over the frame the
// scene's cameras drew, so it is added after the platform's Graphics handler:
//   ui->SetScreen(scene, [&window] { return Vector2(window.drawableWidth(), window.drawableHeight()); });
//   loop.AddPhaseHandler(engine::Phase::Render, *ui, &engine::UiRenderer::Render);

#include <functional>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/DrawList.h"

namespace engine {

class Canvas;
class Scene;
struct FrameTime;

class UiRenderer {
  public:
    virtual ~UiRenderer() = default;
    // Draws one list over what the screen shows (pixels, bottom-left origin).
    virtual void Draw(const DrawList& list, int width, int height) = 0;

    // The scene whose canvases are drawn, and what gives the drawable size each frame.
    void SetScreen(const Scene& scene, std::function<Vector2()> screenSize) {
        scene_ = &scene;
        screenSize_ = std::move(screenSize);
    }
    // The Render phase: DrawCanvases of that scene at the screen size (nothing before SetScreen).
    void Render(const FrameTime& time);
    // Sizes and draws every active canvas of `scene` once (also outside the loop: tools and tests).
    void DrawCanvases(const Scene& scene, Vector2 screen);

  private:
    const Scene* scene_ = nullptr;
    std::function<Vector2()> screenSize_;
    std::vector<Canvas*> order_;
};

}  // namespace engine
