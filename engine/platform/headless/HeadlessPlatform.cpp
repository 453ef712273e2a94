/*
 * Joins a scene, a virtual clock and a loop to a render device, which belongs either to a hidden
 * window or to a null fallback. Two loop phases are hooked up here: one begins the input frame,
 * the other draws the scene. RunFrame queues the scripted touches before it runs the loop.
 */
#include "engine/platform/headless/HeadlessPlatform.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/SdlGlWindow.h"
#include "engine/render/NullRenderDevice.h"

namespace engine {

HeadlessPlatform::HeadlessPlatform(Options options) : loop_(scene_, clock_) {
    if (options.render) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");  // a hint: SDL_VIDEODRIVER in the environment wins
        SdlWindowOptions window;
        window.width = options.width;
        window.height = options.height;
        window.visible = false;
        window.resizable = false;
        window.vsync = false;
        window.tryGles = !options.desktopGl;
        window_ = SdlGlWindow::Open(window);
        if (!window_) Log::Error("headless: no offscreen GL context; drawing nothing");
    }
    if (window_) {
        device_ = &window_->device();
    } else {
        nullDevice_ = std::make_unique<NullRenderDevice>(options.width, options.height);
        device_ = nullDevice_.get();
    }
    Input::Reset();
    inputPhase_ = loop_.AddPhaseHandler(Phase::Input, [](const FrameTime&) { Input::BeginFrame(); });
    graphics_ = std::make_unique<Graphics>(*device_);
    renderPhase_ =
        loop_.AddPhaseHandler(Phase::Render, [this](const FrameTime&) { graphics_->Render(scene_); });
}

HeadlessPlatform::~HeadlessPlatform() {
    // The graphics were built on the window's device, so they go before the window that owns it.
    scene_.Clear();
    graphics_.reset();
    window_.reset();
}

void HeadlessPlatform::RunFrame(float dt) {
    // Queued ahead of the loop so that this frame can see them: at clock 1.0 with dt 0.5, touches
    // timed up to 1.5 go in.
    script_.Feed(clock_.Now() + static_cast<double>(dt));
    loop_.RunFrame(dt);
}

void HeadlessPlatform::RunFrames(int count, float dt) {
    for (int i = 0; i < count; ++i) RunFrame(dt);
}

}  // namespace engine
