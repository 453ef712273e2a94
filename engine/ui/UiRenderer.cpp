#include "engine/ui/UiRenderer.h"

#include "engine/core/Loop.h"
#include "engine/ui/Canvas.h"

namespace engine {

int UiRenderer::Install(Loop& loop, std::function<Vector2()> screenSize) {
    return loop.AddHook(Phase::Render, "ui.render",
                        [this, screenSize = std::move(screenSize)] { DrawCanvases(screenSize()); });
}

void UiRenderer::DrawCanvases(Vector2 screen) {
    Canvas::SortedActive(order_);
    for (Canvas* canvas : order_) {
        canvas->SetScreenSize(screen);
        Draw(canvas->drawList(), static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
}

}  // namespace engine
