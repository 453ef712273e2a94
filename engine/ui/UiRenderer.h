#pragma once
// UiRenderer: what draws canvases' draw lists on a screen (GlUiRenderer in engine/render/gl). Install adds
// the Render-phase hook that, each frame, sizes every active canvas to the screen and draws them by sorting
// order over the frame the scene's cameras drew: install it after Graphics::Install.

#include <functional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/DrawList.h"

namespace engine {

class Canvas;
class Loop;

class UiRenderer {
  public:
    virtual ~UiRenderer() = default;
    // Draws one list over what the screen shows (pixels, bottom-left origin).
    virtual void Draw(const DrawList& list, int width, int height) = 0;

    // `screenSize` gives the drawable size each frame. Returns the hook id.
    int Install(Loop& loop, std::function<Vector2()> screenSize);
    // The same, once, outside the loop (tools and tests).
    void DrawCanvases(Vector2 screen);

  private:
    std::vector<Canvas*> order_;
};

}  // namespace engine
