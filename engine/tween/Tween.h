#pragma once
// Handles to tweens. A handle is a generation-checked id (a const handle still controls its tween): once its
// tween has completed or was killed, every call through it does nothing and IsActive() answers false, so
// keeping an old handle in a field is always safe.
//
//   engine::Tween t = engine::DoMove(transform, {0, 0, 5}, 1.5f)
//                         .SetEase(engine::Ease::InOutSine)
//                         .OnComplete([this] { Arrive(); });
//
// Options that shape the timeline (SetDelay, SetLoops) apply only before the tween starts (at the next
// tween phase after its creation) and before it joins a sequence; later calls are ignored with a warning.
// The ease, the update mode, the target and the callbacks can be changed at any time (but a callback must
// not replace itself while it runs).
//
// Callbacks, in the order they run within one update: OnStart (once, when the start values are taken,
// after any delay), OnUpdate (after every change of the value), OnStepComplete (at the end of each loop,
// the last one included), OnComplete (at the end of the last loop), OnKill (when the tween is gone, whether
// it completed or was killed). Once a tween's target was destroyed none of its setters or callbacks run
// again: a standalone tween is dropped silently, one inside a sequence stays quiet while the sequence goes
// on.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenableMaterial;

enum class LoopType : std::uint8_t {
    Restart,  // each loop starts again from the start value
    Yoyo,     // every other loop plays backwards (back and forth)
};

// Generation-checked id of a tween record; a default id names nothing.
struct TweenId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool operator==(const TweenId&) const = default;
};

// The non-template part of a handle, shared by Tween and Sequence.
class TweenControl {
  public:
    // True until the tween has completed or was killed (a tween inside a live sequence is active).
    bool IsActive() const;
    // Jumps to the end of the last loop, running the callbacks on the way (OnComplete included), and ends
    // the tween. Does nothing to an endless loop or to a tween inside a sequence (complete the sequence).
    void Complete() const;
    // Ends the tween where it is, without completing it; OnKill runs. Does nothing to a tween inside a
    // sequence (kill the sequence).
    void Kill() const;
    TweenId id() const { return id_; }

  protected:
    enum class Callback { Start, Update, StepComplete, Complete, Kill };
    TweenControl() = default;
    explicit TweenControl(TweenId id) : id_(id) {}
    void ApplyEase(Ease ease) const;
    void ApplyDelay(float seconds) const;
    void ApplyLoops(int count, LoopType type) const;
    void ApplyUnscaled(bool unscaled) const;
    void ApplyTarget(const void* key, std::shared_ptr<const LifeToken> life) const;
    void ApplyTarget(const TweenableMaterial& material) const;
    void ApplyCallback(Callback which, std::function<void()> callback) const;

    TweenId id_;
};

// The chained options of a handle; Self is Tween or Sequence.
template <typename Self>
class TweenHandle : public TweenControl {
  public:
    // Default: kDefaultEase (OutQuad). A sequence's own ease is not used; its items keep theirs.
    const Self& SetEase(Ease ease) const {
        ApplyEase(ease);
        return self();
    }
    // Seconds before the tween starts (start values are taken after it); scaled unless SetUpdate(true).
    const Self& SetDelay(float seconds) const {
        ApplyDelay(seconds);
        return self();
    }
    // `count` passes in all (1 = play once), or -1 for endless. Inside a sequence an endless tween plays
    // once.
    const Self& SetLoops(int count, LoopType type = LoopType::Restart) const {
        ApplyLoops(count, type);
        return self();
    }
    // true: advance by unscaled time (ignores Time::timeScale).
    const Self& SetUpdate(bool unscaled) const {
        ApplyUnscaled(unscaled);
        return self();
    }
    // The object the tween animates: the tween stops when it is destroyed, and Tweens::Complete/Kill find it.
    const Self& SetTarget(const Object& target) const {
        ApplyTarget(static_cast<const void*>(&target), target.lifeToken());
        return self();
    }
    const Self& SetTarget(const TweenableMaterial& material) const {
        ApplyTarget(material);
        return self();
    }
    // Any other target: `key` identifies it for Tweens::Complete/Kill, `life` (may be null) tells when it is
    // gone.
    const Self& SetTarget(const void* key, std::shared_ptr<const LifeToken> life) const {
        ApplyTarget(key, std::move(life));
        return self();
    }
    const Self& OnStart(std::function<void()> callback) const {
        return On(Callback::Start, std::move(callback));
    }
    const Self& OnUpdate(std::function<void()> callback) const {
        return On(Callback::Update, std::move(callback));
    }
    const Self& OnStepComplete(std::function<void()> callback) const {
        return On(Callback::StepComplete, std::move(callback));
    }
    const Self& OnComplete(std::function<void()> callback) const {
        return On(Callback::Complete, std::move(callback));
    }
    const Self& OnKill(std::function<void()> callback) const {
        return On(Callback::Kill, std::move(callback));
    }

  protected:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : TweenControl(id) {}

  private:
    const Self& self() const { return static_cast<const Self&>(*this); }
    const Self& On(Callback which, std::function<void()> callback) const {
        ApplyCallback(which, std::move(callback));
        return self();
    }
};

// A value tween (made by Tweens::To, the transform and material shortcuts, ...).
class Tween final : public TweenHandle<Tween> {
  public:
    Tween() = default;
    explicit Tween(TweenId id) : TweenHandle(id) {}
};

}  // namespace engine
