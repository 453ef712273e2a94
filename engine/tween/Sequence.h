#pragma once
// A timeline of tweens, nested sequences, intervals and callbacks, created with Tweens::CreateSequence().
//
//   engine::Sequence s = engine::Tweens::CreateSequence();
//   s.Append(engine::DoScale(rect, {1.2f, 1.2f, 1}, 0.4f))      // 0.0 .. 0.4
//    .Append(engine::DoScale(rect, {1, 1, 1}, 0.2f))             // 0.4 .. 0.6
//    .Join(engine::DoShakeRotation(rect, 0.3f, {0, 5, 90}))      // 0.4 .. 0.7
//    .OnComplete([this] { Shrink(); });
//
// Items are added before the sequence starts (the next tween phase) and must be new standalone tweens or
// sequences; anything else is refused with an error. An item's delay moves its start; an endless item plays
// once. Items belong to the sequence: they start (and take their start values) when the sequence reaches
// them, and loops, Complete and Kill act on the whole. On a restart loop the items are rewound to their start
// values, the latest first, before the next pass; callbacks run when the timeline passes them going forward.

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public TweenHandle<Sequence> {
  public:
    Sequence() = default;
    explicit Sequence(TweenId id) : TweenHandle(id) {}

    // After everything added so far.
    const Sequence& Append(const TweenControl& item) const;
    // At the start time of the item added last.
    const Sequence& Join(const TweenControl& item) const;
    // At `seconds` from the start of the sequence.
    const Sequence& Insert(float seconds, const TweenControl& item) const;
    // Empty time after everything added so far.
    const Sequence& AppendInterval(float seconds) const;
    const Sequence& AppendCallback(std::function<void()> callback) const;
    const Sequence& InsertCallback(float seconds, std::function<void()> callback) const;

    // Seconds of one pass (items, intervals and callbacks laid out so far).
    float Duration() const;
};

}  // namespace engine
