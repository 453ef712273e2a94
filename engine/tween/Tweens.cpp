/*
 * Turns the public calls into records of the single TweenSystem and wraps the returned ids in
 * Tween and Sequence handles. Creating a tween only stores its getter and setter; the start value
 * is read when the tween starts in a later Update. Completing and killing by target go through the
 * void* forms, which use the target's address as the key.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/FrameTime.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/TweenableMaterial.h"

namespace engine {

void Tweens::Update(const FrameTime& time) {
    // Both times are passed on because scaled or unscaled is a choice of the single tween.
    TweenSystem::Get().Update(time.deltaTime, time.unscaledDeltaTime);
}

template <typename T>
requires kTweenable<T> Tween Tweens::To(std::type_identity_t<std::function<T()>> getter,
                                        std::type_identity_t<std::function<void(T)>> setter, T end,
                                        float duration) {
    // The T{} only fills the start slot; CaptureStart overwrites it when the tween starts.
    return Tween(TweenSystem::Get().CreateTween(ValueTrack<T>{std::move(getter), std::move(setter), T{}, end},
                                                duration));
}

template <typename T>
requires kTweenable<T> Tween Tweens::FromTo(T from, T end, float duration,
                                            std::type_identity_t<std::function<void(T)>> setter) {
    // A getter that returns the constant makes the captured start equal `from`, so this needs no
    // track type of its own.
    return To<T>([from] { return from; }, std::move(setter), end, duration);
}

// The template bodies live in this file, so other files can link only against the types
// instantiated here. A new type in kTweenable also needs a line below and an alternative in
// TweenTrack.
#define ZEDAVAVO_TWEENABLE(T)                                                             \
    template Tween Tweens::To<T>(std::type_identity_t<std::function<T()>>,                \
                                 std::type_identity_t<std::function<void(T)>>, T, float); \
    template Tween Tweens::FromTo<T>(T, T, float, std::type_identity_t<std::function<void(T)>>);
ZEDAVAVO_TWEENABLE(float)
ZEDAVAVO_TWEENABLE(Vector2)
ZEDAVAVO_TWEENABLE(Vector3)
ZEDAVAVO_TWEENABLE(Color)
ZEDAVAVO_TWEENABLE(Quaternion)
#undef ZEDAVAVO_TWEENABLE

Tween Tweens::ShakeVector(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                          float duration, const ShakeSettings& settings) {
    // The segment count is fixed here from the duration; the seed 0 is replaced when the start is
    // captured.
    ShakeTrack<Vector3> track{
        std::move(getter), std::move(setter), {}, settings, ShakeSegments(settings, duration), 0};
    return Tween(TweenSystem::Get().CreateTween(std::move(track), duration));
}

Tween Tweens::ShakeRotation(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                            float duration, const ShakeSettings& settings) {
    ShakeTrack<Quaternion> track{
        std::move(getter), std::move(setter), {}, settings, ShakeSegments(settings, duration), 0};
    return Tween(TweenSystem::Get().CreateTween(std::move(track), duration));
}

Sequence Tweens::CreateSequence() {
    return Sequence(TweenSystem::Get().CreateSequence());
}

int Tweens::Complete(const Object& target) {
    return Complete(static_cast<const void*>(&target));
}

int Tweens::Kill(const Object& target) {
    return Kill(static_cast<const void*>(&target));
}

int Tweens::Complete(const TweenableMaterial& target) {
    // The key is the address of the TweenableMaterial part. In a class with several bases it can
    // differ from the address of another base, so a target has to be set and looked up through the
    // same type.
    return Complete(static_cast<const void*>(&target));
}

int Tweens::Kill(const TweenableMaterial& target) {
    return Kill(static_cast<const void*>(&target));
}

// A null key would name every tween without a target.
int Tweens::Complete(const void* targetKey) {
    return targetKey ? TweenSystem::Get().CompleteTarget(targetKey) : 0;
}

int Tweens::Kill(const void* targetKey) {
    return targetKey ? TweenSystem::Get().KillTarget(targetKey) : 0;
}

std::size_t Tweens::ActiveCount() {
    return TweenSystem::Get().LiveCount();
}

void Tweens::Reset() {
    TweenSystem::Get().Reset();
}

}  // namespace engine
