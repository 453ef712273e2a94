#pragma once
// Application: the app's version, the pause / quit notices that the platform layer delivers, and how often
// the game asks the platform to draw. Pause and quit reach the components of every live scene, then the
// pause and quit listeners (analytics flushes its buffer there).

#include <functional>
#include <string>

#include "engine/core/Connection.h"

namespace engine {

class Scene;

class Application {
  public:
    // The project version from the build ("0.1.0").
    static const std::string& version();

    // Delivered by the platform layer: OnApplicationPause(paused) on components, then the pause listeners.
    static void NotifyPause(bool paused);
    // OnApplicationQuit on components, then the quit listeners; once per process run.
    static void NotifyQuit();
    static bool isPaused() { return paused_; }

    // A request to end the game; the platform's main loop stops after the current frame.
    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }

    // How many display refreshes each frame spans: 1 (the default) draws at the refresh; 2 draws every other
    // refresh, for a screen whose picture moves only slowly (the still main menu), halving the drawing. The
    // platform reads it after every frame; values outside 1..kMaxRefreshesPerFrame are clamped.
    static constexpr int kMaxRefreshesPerFrame = 4;
    static void SetRefreshesPerFrame(int refreshes);
    static int refreshesPerFrame() { return refreshesPerFrame_; }

    // Listeners for services (analytics flushes), called after the scenes' components.
    static Connection AddPauseListener(std::function<void(bool paused)> listener);
    static Connection AddQuitListener(std::function<void()> listener);

    // Scenes register themselves to hear pause and quit.
    static void RegisterScene(Scene& scene);
    static void UnregisterScene(Scene& scene);

    // Back to the start-of-process state (tests).
    static void ResetForTests();

  private:
    static inline bool paused_ = false;
    static inline bool quitRequested_ = false;
    static inline bool quitNotified_ = false;
    static inline int refreshesPerFrame_ = 1;
};

}  // namespace engine
