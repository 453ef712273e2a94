/*
 * Canvases are drawn in the order SortedActive gives, each one sized before its draw list is
 * requested, so the list can reflect the current screen.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/ui/Canvas.h"

namespace engine {

void UiRenderer::Render(const FrameTime&) {
    if (scene_ && screenSize_) DrawCanvases(*scene_, screenSize_());
}

void UiRenderer::DrawCanvases(const Scene& scene, Vector2 screen) {
    Canvas::SortedActive(scene, order_);
    for (Canvas* canvas : order_) {
        canvas->SetScreenSize(screen);
        Draw(canvas->drawList(), static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
}

}  // namespace engine
