#pragma once
// Touch input: the one input stream of the game, fed by SDL (fingers, and the mouse as a finger while its
// left button is down) or by a scripted timeline, so that runs can be recorded and replayed.
//
// Platforms queue raw events at any time; the Input phase of each frame turns the queue into that frame's
// touches. Touches keep the order in which their fingers went down, so touch 0 is the oldest finger. A touch
// reports Began in the frame it went down (delta 0), Moved or Stationary while it is held, and Ended or
// Canceled in exactly one frame before it disappears. A finger that goes down and up within one frame is
// still seen: Began in that frame, Ended in the next.

#include <functional>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/input/TouchEvent.h"

namespace engine {

class Input {
  public:
    static int touchCount() { return static_cast<int>(touches_.size()); }
    // The index-th touch of this frame; a touch in phase Canceled with no position when out of range.
    static Touch GetTouch(int index);

    static void QueueEvent(const TouchEvent& event);
    // Sees every event as it is queued (recording a session for replay); an empty function stops it.
    static void SetRecorder(std::function<void(const TouchEvent&)> recorder) {
        recorder_ = std::move(recorder);
    }
    // Builds this frame's touches from the queued events (the Input phase calls it).
    static void BeginFrame();

    // Forgets every touch and queued event (tests, a new platform session).
    static void Reset();

  private:
    static Touch* Find(std::int64_t fingerId);
    // False when the event cannot be shown in this frame and must wait for the next one.
    static bool Apply(const TouchEvent& event);

    static inline std::vector<Touch> touches_;
    static inline std::vector<Vector2> frameStart_;  // each touch's position when the frame began
    static inline std::vector<TouchEvent> queue_;
    static inline std::vector<TouchEvent> pending_;    // scratch of BeginFrame
    static inline std::vector<std::int64_t> waiting_;  // scratch of BeginFrame
    static inline std::function<void(const TouchEvent&)> recorder_;
};

}  // namespace engine
