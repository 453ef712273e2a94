#pragma once
// The frame loop. One frame, in this order:
//   Input (platform events, pause/quit notices) → UIEvents → time advances → fixed steps (FixedUpdate, then
//   the Physics hooks, each step) → Start → Update → Tasks → Tweens → Animators → LateUpdate → Destroy →
//   Render.
// Subsystems plug into a phase with AddHook; the loop itself knows none of them. Hooks of one phase run in
// the order they were added; the scene's own callbacks run before the hooks of their phase.

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class PlatformClock;
class Scene;
class VirtualClock;

enum class Phase {
    Input,
    UIEvents,
    FixedUpdate,  // hooks run after the components' FixedUpdate, each fixed step
    Physics,      // each fixed step, after FixedUpdate: the physics step and its trigger callbacks
    Start,
    Update,
    Tasks,
    Tweens,
    Animators,
    LateUpdate,
    Destroy,  // hooks run after the deferred destroys
    Render,
    Count
};

const char* PhaseName(Phase phase);

class Loop {
  public:
    using Hook = std::function<void()>;
    static constexpr int kMaxFixedStepsPerFrame = 8;

    // The loop reads real time from `clock`; Time is reset to it.
    Loop(Scene& scene, PlatformClock& clock);
    ~Loop();
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    // Adds a hook to a phase; returns an id for RemoveHook.
    int AddHook(Phase phase, std::string name, Hook hook);
    void RemoveHook(int id);

    // Advances one frame that took `dt` seconds. With a VirtualClock the clock is moved forward by dt first.
    void RunFrame(float dt);
    // Advances one frame measured on the clock (the desktop game).
    void RunFrameFromClock();

    Scene& scene() const { return scene_; }
    PlatformClock& clock() const { return clock_; }
    // The loop whose frame is running or that was made last; null when there is none.
    static Loop* current();

    // Observer for tools: called with each phase as it begins (the headless runtime prints it).
    std::function<void(Phase)> onPhase;

  private:
    struct Entry {
        int id;
        std::string name;
        Hook hook;
    };
    void RunPhase(Phase phase);
    void RunHooks(Phase phase);

    Scene& scene_;
    PlatformClock& clock_;
    VirtualClock* virtualClock_;  // the same clock when RunFrame drives it, else null
    std::array<std::vector<Entry>, static_cast<std::size_t>(Phase::Count)> hooks_;
    double accumulator_ = 0.0;
    double lastClock_ = 0.0;
    int nextHookId_ = 1;
};

}  // namespace engine
