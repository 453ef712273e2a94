/*
 * Drives the game one frame at a time, handing each phase first to the scene and then to the
 * handlers that joined it. RunFrame lets input and UI events run on the previous frame's time,
 * then moves the shared Time values forward, spends the accumulated time in fixed steps and runs
 * the remaining phases. RunFrameFromClock only measures the elapsed seconds and passes them to
 * RunFrame.
 */
#include "engine/core/Loop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

const char* PhaseName(Phase phase) {
    // Indexed by the enumerator's value, so the order must match Phase; Phase::Count falls outside
    // and gives "?".
    static constexpr const char* names[] = {"Input",     "UIEvents",   "FixedUpdate", "Physics",
                                            "Start",     "Update",     "Tasks",       "Tweens",
                                            "Animators", "LateUpdate", "Destroy",     "Render"};
    const auto index = static_cast<std::size_t>(phase);
    return index < std::size(names) ? names[index] : "?";
}

Loop::Loop(Scene& scene, PlatformClock& clock)
    : scene_(scene), clock_(clock), virtualClock_(dynamic_cast<VirtualClock*>(&clock)) {
    Time::Reset(&clock);
    lastClock_ = clock.Now();
    for (auto& handlers : handlers_) handlers.SetRemovalAtOnce(true);
}

Loop::~Loop() {
    // Time is let go only if it still reads this clock, so a loop built later on another clock
    // keeps its own.
    if (Time::clock_ == &clock_) Time::Reset(nullptr);
}

namespace {
// Out of line, so that a phase no handler joined (most phases, in most scenes) costs a test and no more.
[[gnu::noinline]] void RaiseHandlers(const ListenerList<const FrameTime&>& handlers, const FrameTime& time) {
    handlers.Raise(time);
}
}  // namespace

void Loop::RunPhase(Phase phase, const FrameTime& time) {
    if (onPhase) onPhase(phase);
    switch (phase) {
        case Phase::FixedUpdate:
            scene_.RunFixedUpdate();
            break;
        case Phase::Start:
            scene_.RunStart();
            break;
        case Phase::Update:
            scene_.RunUpdate();
            break;
        case Phase::LateUpdate:
            scene_.RunLateUpdate();
            break;
        case Phase::Destroy:
            scene_.RunDestroys();
            break;
        default:
            break;
    }
    const ListenerList<const FrameTime&>& handlers = handlers_[static_cast<std::size_t>(phase)];
    if (!handlers.empty()) RaiseHandlers(handlers, time);
}

void Loop::RunFrame(float dt) {
    if (virtualClock_) virtualClock_->Advance(dt);
    lastClock_ = clock_.Now();

    RunPhase(Phase::Input, frame_);
    RunPhase(Phase::UIEvents, frame_);

    // A negative dt counts as zero. The cap applies before timeScale_, so a scale of 2 can still
    // double the longest allowed frame.
    const float frame = std::clamp(dt, 0.0f, Time::maximumDeltaTime);
    Time::frameCount_ += 1;
    Time::unscaledDeltaTime_ = frame;
    Time::deltaTime_ = frame * Time::timeScale_;
    Time::time_ += Time::deltaTime_;
    Time::unscaledTime_ += frame;
    // The clock was read as the frame began; Time counts real time from when it was reset to this clock.
    const double realtime =
        Time::clock_ == &clock_ ? lastClock_ - Time::clockStart_ : Time::realtimeSinceStartup();
    frame_ = FrameTime{Time::deltaTime_, Time::unscaledDeltaTime_, Time::time_, Time::unscaledTime_,
                       realtime,         Time::frameCount_};
    // Fixed handlers see the frame's totals with only deltaTime replaced, so time is the same in
    // each step of one frame.
    FrameTime fixed = frame_;
    fixed.deltaTime = Time::fixedDeltaTime_;

    accumulator_ += Time::deltaTime_;
    const double step = Time::fixedDeltaTime_;
    int steps = 0;
    // A small tolerance keeps 50 steps in a second of 60 frames despite float rounding.
    while (accumulator_ + 1e-7 >= step && steps < kMaxFixedStepsPerFrame) {
        Time::inFixedStep_ = true;
        ++Time::fixedStepCount_;
        RunPhase(Phase::FixedUpdate, fixed);
        RunPhase(Phase::Physics, fixed);
        Time::inFixedStep_ = false;
        accumulator_ -= step;
        ++steps;
    }
    // With a step of 0.02 and 0.25 accumulated, eight steps use 0.16; of the 0.09 left, fmod keeps
    // about 0.01.
    if (accumulator_ >= step)
        accumulator_ = std::fmod(accumulator_, step);  // drop what a slow frame cannot catch up
    // The tolerance can start a step up to 1e-7 early, which leaves the accumulator slightly
    // negative.
    if (accumulator_ < 0) accumulator_ = 0;

    for (Phase phase : {Phase::Start, Phase::Update, Phase::Tasks, Phase::Tweens, Phase::Animators,
                        Phase::LateUpdate, Phase::Destroy, Phase::Render}) {
        RunPhase(phase, frame_);
    }
}

void Loop::RunFrameFromClock() {
    const double now = clock_.Now();
    RunFrame(static_cast<float>(now - lastClock_));
}

}  // namespace engine
