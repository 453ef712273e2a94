/*
 * Keeps timed touch events in one list, with next_ as the border between those already queued into
 * Input and those still waiting. Down, Move and Up all go through Add, which inserts only on the
 * waiting side, and Feed moves the border forward.
 */
#include "engine/platform/headless/ScriptedInput.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {

ScriptedInput& ScriptedInput::Add(double time, const TouchEvent& event) {
    // Keep the steps not yet fed sorted; a step added for a time already passed is fed next.
    const auto at = std::upper_bound(steps_.begin() + static_cast<std::ptrdiff_t>(next_), steps_.end(), time,
                                     [](double t, const Step& s) { return t < s.time; });
    // With 0.5 and 0.7 waiting, a new 0.7 goes last and a 0.6 goes between them.
    steps_.insert(at, Step{time, event});
    return *this;
}

ScriptedInput& ScriptedInput::Down(double time, std::int64_t finger, Vector2 position) {
    return Add(time, TouchEvent{TouchEvent::Kind::Down, finger, position});
}

ScriptedInput& ScriptedInput::Move(double time, std::int64_t finger, Vector2 position) {
    return Add(time, TouchEvent{TouchEvent::Kind::Move, finger, position});
}

ScriptedInput& ScriptedInput::Up(double time, std::int64_t finger, Vector2 position) {
    return Add(time, TouchEvent{TouchEvent::Kind::Up, finger, position});
}

void ScriptedInput::Feed(double now) {
    while (next_ < steps_.size() && steps_[next_].time <= now) Input::QueueEvent(steps_[next_++].event);
}

}  // namespace engine
