#pragma once
// The platform without a window: a virtual clock, scripted touches, and either no drawing at all (the null
// device) or offscreen GLES through SDL's offscreen video driver, for screenshots on machines without a
// display. Tests, the simulator and the screenshot tool run the game through it.
//   engine::HeadlessPlatform headless({.width = 540, .height = 960, .render = true});
//   BuildScene(headless.scene());
//   headless.RunFrames(60);
//   headless.graphics().SaveScreenshot("shot.png");
// With render set, the window is made on SDL's offscreen video driver unless SDL_VIDEODRIVER names another;
// when no context can be made the platform logs an error and falls back to the null device (rendering() is
// false).

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/ScopedConnection.h"
#include "engine/platform/headless/ScriptedInput.h"
#include "engine/render/Graphics.h"

namespace engine {

class SdlGlWindow;

class HeadlessPlatform {
  public:
    struct Options {
        int width = 540;
        int height = 960;
        bool render = false;
        bool desktopGl = false;  // a GL 3.3 core context instead of GLES 3.0
    };

    explicit HeadlessPlatform(Options options);
    ~HeadlessPlatform();

    // Feeds the script up to the frame's time, then runs one frame of dt seconds.
    void RunFrame(float dt = 1.0f / 60.0f);
    void RunFrames(int count, float dt = 1.0f / 60.0f);

    bool rendering() const { return window_ != nullptr; }
    Scene& scene() { return scene_; }
    Loop& loop() { return loop_; }
    VirtualClock& clock() { return clock_; }
    Graphics& graphics() { return *graphics_; }
    RenderDevice& device() { return *device_; }
    ScriptedInput& script() { return script_; }

  private:
    Scene scene_;
    VirtualClock clock_;
    Loop loop_;
    ScriptedInput script_;
    std::unique_ptr<SdlGlWindow> window_;
    std::unique_ptr<RenderDevice> nullDevice_;
    RenderDevice* device_ = nullptr;
    std::unique_ptr<Graphics> graphics_;
    ScopedConnection inputPhase_;
    ScopedConnection renderPhase_;
};

}  // namespace engine
