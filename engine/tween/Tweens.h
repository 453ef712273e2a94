#pragma once
// The tween engine's front door.
//
// Run it once per loop: `loop.AddPhaseHandler(engine::Phase::Tweens, &engine::Tweens::Update);` Every frame,
// in the Tweens phase, all active
// tweens and sequences advance once, in creation order, by scaled time (or unscaled, see SetUpdate): when two
// tweens drive the same value, the one created later writes last and wins. A new tween starts at the next
// tween phase: it takes its start value then (after its delay) and advances by that frame's time. A tween of
// duration zero completes at its first update.
//
//   engine::Tweens::To<float>([this] { return speed; }, [this](float v) { speed = v; }, 0.0f, 3.2f);
//   engine::Tweens::FromTo(30.0f, cruise, 5.0f, [this](float v) { moveSpeed = v; });
//
// Shortcuts for transforms are in TransformTweens.h, for materials in MaterialTweens.h; they set the
// animated object as the tween's target.

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shake.h"
#include "engine/tween/Tween.h"

namespace engine {

struct FrameTime;
class Object;
class TweenableMaterial;

template <typename T>
inline constexpr bool kTweenable =
    std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
    std::is_same_v<T, Color> || std::is_same_v<T, Quaternion>;

class Tweens {
  public:
    // The Tweens phase: advances by the frame's scaled or unscaled time.
    static void Update(const FrameTime& time);

    // From the value `getter` gives when the tween starts to `end` over `duration` seconds, written through
    // `setter`. T is float, Vector2, Vector3, Color or Quaternion (rotations go the shortest way).
    template <typename T>
    requires kTweenable<T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T end, float duration);
    // From `from` to `end`, whatever the value was.
    template <typename T>
    requires kTweenable<T>
    static Tween FromTo(T from, T end, float duration, std::type_identity_t<std::function<void(T)>> setter);

    // Shakes around the value when the shake starts and comes back to it (see Shake.h). Positions add the
    // offset; rotations turn by it, as Euler degrees in the rotation's own frame.
    static Tween ShakeVector(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                             float duration, const ShakeSettings& settings);
    static Tween ShakeRotation(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                               float duration, const ShakeSettings& settings);

    static Sequence CreateSequence();

    // Complete / kill every standalone tween and sequence whose target is `target` (tweens inside sequences
    // are left alone; Complete skips endless loops). Return how many were affected. Pass an object itself,
    // not its address: the void* forms are for keys given to SetTarget(key, life), and a null key does
    // nothing.
    static int Complete(const Object& target);
    static int Kill(const Object& target);
    static int Complete(const TweenableMaterial& target);
    static int Kill(const TweenableMaterial& target);
    static int Complete(const void* targetKey);
    static int Kill(const void* targetKey);

    // Live tweens and sequences, nested ones included (tests, benchmarks).
    static std::size_t ActiveCount();
    // Kills everything without callbacks (end of a test, end of the game). Not from inside a tween callback.
    static void Reset();
};

// A tween of one property of an engine object, read and written through its member functions, with the object
// as its target: DoProperty<&Transform::localScale, &Transform::SetLocalScale>(transform, end, duration). The
// lambdas capture one pointer, which fits std::function's inline storage: no allocation beyond the record.
template <auto Get, auto Set, typename Owner, typename T>
Tween DoProperty(Owner& owner, const T& end, float duration) {
    Owner* o = &owner;
    return Tweens::To<T>([o]() -> T { return (o->*Get)(); }, [o](T v) { (o->*Set)(v); }, end, duration)
        .SetTarget(owner);
}

}  // namespace engine
