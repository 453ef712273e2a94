#pragma once
// The desktop (and phone) platform: a window with a GL context, the frame loop on the wall clock, touch and
// mouse input, pause / resume / quit notices, and the SDL URL opener.
//   engine::SdlPlatform platform;
//   if (!platform.Open()) return 1;
//   BuildScene(platform.scene());
//   return platform.Run();
// Minimising the window or the app going to the background pauses (Application::NotifyPause(true)) and
// frames stop until it comes back; closing the window or pressing Esc quits (NotifyQuit once, when Run
// returns: the components save there, before the window goes). Frames are never drawn faster than the
// display refreshes (FramePacer), and a frame spans as many refreshes as the game asks
// (Application::SetRefreshesPerFrame). The start-up timeline is logged once the first picture is shown, and
// the frame rate when Run returns.

#include <array>
#include <cstddef>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/ScopedConnection.h"
#include "engine/platform/sdl/SdlGlWindow.h"
#include "engine/platform/sdl/SdlInputTranslator.h"
#include "engine/render/Graphics.h"

union SDL_Event;

namespace engine {

class SdlPlatform {
  public:
    explicit SdlPlatform(SdlWindowOptions options = {});
    ~SdlPlatform();

    // Opens the window and installs input, rendering and the URL opener; false when there is no window.
    bool Open();
    // Frames until a quit is requested; returns the process exit code.
    int Run();
    // One frame of the scene, presented. For hosts that own the frame loop (the browser calls it once per
    // animation frame after PumpEvents, and skips it while paused).
    void RunFrame();
    // Handles every pending SDL event (input, lifecycle, resizes).
    void PumpEvents();
    void HandleEvent(const SDL_Event& event);

    Scene& scene() { return scene_; }
    Loop& loop() { return loop_; }
    Graphics& graphics() { return *graphics_; }
    SdlGlWindow& window() { return *window_; }

  private:
    void Pause(bool paused);
    void LogFrameRate() const;

    SdlWindowOptions options_;
    Scene scene_;
    WallClock clock_;
    Loop loop_;
    std::unique_ptr<SdlGlWindow> window_;
    std::unique_ptr<Graphics> graphics_;
    SdlInputTranslator input_;
    bool firstFrameShown_ = false;
    // When the frames were presented: the first, and the latest kRecentFrames in a ring.
    static constexpr std::size_t kRecentFrames = 256;
    long long framesPresented_ = 0;
    double firstPresentedAt_ = 0.0;
    std::array<double, kRecentFrames> presentedAt_{};
    ScopedConnection inputPhase_;
    ScopedConnection renderPhase_;
};

}  // namespace engine
