#pragma once
// An SDL window with a GL context and the render device drawing into it. Asks for GLES 3.0 first (phones,
// and Mesa everywhere) and falls back to a desktop GL 3.3 core context running the same shaders.
// With SDL's offscreen video driver the same code gives a hidden surface for headless screenshots.

#include <memory>
#include <string>

#include "engine/render/gl/GlDevice.h"

struct SDL_Window;

namespace engine {

struct SdlWindowOptions {
    std::string title = "Zedavavo";
    int width = 540;  // portrait by default
    int height = 960;
    bool visible = true;
    bool resizable = true;
    bool vsync = true;
    // False draws as fast as it can (measuring); otherwise never faster than the display refreshes.
    bool paceToRefresh = true;
    // False skips GLES and asks for desktop GL 3.3 core at once (how the fallback is tested).
    bool tryGles = true;
};

class SdlGlWindow {
  public:
    // Null, with the reason logged, when SDL, the window, the context or the device cannot be made. A visible
    // window on Linux with no display (no DISPLAY or WAYLAND_DISPLAY, SDL_VIDEODRIVER not set) is refused at
    // once with one line saying so and pointing to zedavavo-sim.
    static std::unique_ptr<SdlGlWindow> Open(const SdlWindowOptions& options);
    ~SdlGlWindow();
    SdlGlWindow(const SdlGlWindow&) = delete;
    SdlGlWindow& operator=(const SdlGlWindow&) = delete;

    GlDevice& device() const { return *device_; }
    // SDL's GL loader, for GL code made on this window's context (the UI renderer).
    static GlProcLoader glLoader();
    SDL_Window* window() const { return window_; }
    bool gles() const { return gles_; }
    // Whether the driver accepted to wait for the display when swapping (it may accept and not wait).
    bool vsync() const { return vsync_; }
    // Seconds between two refreshes of the window's display (1/60 when the display does not say).
    double refreshPeriod() const { return refreshPeriod_; }

    // Window size in screen coordinates and drawable size in pixels (they differ on high-DPI screens).
    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }
    int drawableWidth() const { return device_->width(); }
    int drawableHeight() const { return device_->height(); }
    // Reads the sizes again after a resize and resizes the device.
    void UpdateSize();

    void Present();

  private:
    SdlGlWindow() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool gles_ = true;
    bool vsync_ = false;
    double refreshPeriod_ = 1.0 / 60.0;
    int windowWidth_ = 0, windowHeight_ = 0;
    std::unique_ptr<GlDevice> device_;
};

}  // namespace engine
