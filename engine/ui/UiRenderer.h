#pragma once
// UiRenderer: what draws canvases' draw lists on a screen (GlUiRenderer in engine/render/gl). Its Render
// phase handler sizes every active canvas to the screen and draws them by sorting order over the frame the
// scene's cameras drew, so it is added after the platform's Graphics handler:
//   ui->SetScreenSize([&window] { return Vector2(window.drawableWidth(), window.drawableHeight()); });
//   loop.AddPhaseHandler(engine::Phase::Render, *ui, &engine::UiRenderer::Render);

#include <functional>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/DrawList.h"

namespace engine {

class Canvas;
struct FrameTime;

class UiRenderer {
  public:
    virtual ~UiRenderer() = default;
    // Draws one list over what the screen shows (pixels, bottom-left origin).
    virtual void Draw(const DrawList& list, int width, int height) = 0;

    // What gives the drawable size each frame.
    void SetScreenSize(std::function<Vector2()> screenSize) { screenSize_ = std::move(screenSize); }
    // The Render phase: DrawCanvases at the screen size (nothing before a size source is set).
    void Render(const FrameTime& time);
    // Sizes and draws every active canvas once (also outside the loop: tools and tests).
    void DrawCanvases(Vector2 screen);

  private:
    std::function<Vector2()> screenSize_;
    std::vector<Canvas*> order_;
};

}  // namespace engine
