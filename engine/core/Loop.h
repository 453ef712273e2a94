#pragma once
// The frame loop. One frame, in this order:
//   Input (platform events, pause/quit notices) → UIEvents → time advances → fixed steps (FixedUpdate, then
//   the Physics handlers, each step) → Start → Update → Tasks → Tweens → Animators → LateUpdate → Destroy →
//   Render.
// Subsystems join a phase with AddPhaseHandler, the one way into the frame; the loop itself knows none of
// them. A handler receives the frame's time and stays until its connection is disconnected (at once: a
// handler removed during its phase is not called again, not even later in that phase). Handlers of one phase
// run in the order they were added, a handler added during its phase from the next frame on; the scene's
// own callbacks run before the handlers of their phase.
//   engine::ScopedConnection tweens = loop.AddPhaseHandler(engine::Phase::Tweens, &engine::Tweens::Update);
//   engine::ScopedConnection draw = loop.AddPhaseHandler(engine::Phase::Render, graphics, &Graphics::Render);

#include <array>
#include <functional>

#include "engine/core/Connection.h"
#include "engine/core/FrameTime.h"
#include "engine/core/ListenerList.h"
#include "engine/core/ScopedConnection.h"

namespace engine {

class PlatformClock;
class Scene;
class VirtualClock;

enum class Phase {
    Input,
    UIEvents,
    FixedUpdate,  // handlers run after the components' FixedUpdate, each fixed step
    Physics,      // each fixed step, after FixedUpdate: the physics step and its trigger callbacks
    Start,
    Update,
    Tasks,
    Tweens,
    Animators,
    LateUpdate,
    Destroy,  // handlers run after the deferred destroys
    Render,
    Count
};

const char* PhaseName(Phase phase);

class Loop {
  public:
    using PhaseHandler = std::function<void(const FrameTime& time)>;
    static constexpr int kMaxFixedStepsPerFrame = 8;

    // The loop reads real time from `clock`; Time is reset to it.
    Loop(Scene& scene, PlatformClock& clock);
    ~Loop();
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    Connection AddPhaseHandler(Phase phase, PhaseHandler handler) {
        return handlers_[static_cast<std::size_t>(phase)].Add(std::move(handler));
    }
    template <typename T>
    Connection AddPhaseHandler(Phase phase, T& owner, void (T::*handler)(const FrameTime&)) {
        return handlers_[static_cast<std::size_t>(phase)].Add(owner, handler);
    }

    // Advances one frame that took `dt` seconds. With a VirtualClock the clock is moved forward by dt first.
    void RunFrame(float dt);
    // Advances one frame measured on the clock (the desktop game).
    void RunFrameFromClock();

    Scene& scene() const { return scene_; }
    PlatformClock& clock() const { return clock_; }
    // This frame's time (the last frame's until time advances, in the Input and UIEvents phases).
    const FrameTime& frameTime() const { return frame_; }

    // Observer for tools: called with each phase as it begins (the headless runtime prints it).
    std::function<void(Phase)> onPhase;

  private:
    void RunPhase(Phase phase, const FrameTime& time);

    Scene& scene_;
    PlatformClock& clock_;
    VirtualClock* virtualClock_;  // the same clock when RunFrame drives it, else null
    std::array<ListenerList<const FrameTime&>, static_cast<std::size_t>(Phase::Count)> handlers_;
    FrameTime frame_;
    double accumulator_ = 0.0;
    double lastClock_ = 0.0;
};

}  // namespace engine
