/*
 * Animates the position, rotation and scale of a transform by pairing a getter with its setter.
 * Moves, rotations and scale go through DoProperty, with the Euler versions converting their
 * angles and handing on to the quaternion ones. The shakes build their own lambdas and set the
 * transform as target themselves.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Transform.h"
#include "engine/math/Euler.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tween DoMove(Transform& transform, const Vector3& worldPosition, float duration) {
    return DoProperty<&Transform::position, &Transform::SetPosition>(transform, worldPosition, duration);
}

Tween DoLocalMove(Transform& transform, const Vector3& localPosition, float duration) {
    return DoProperty<&Transform::localPosition, &Transform::SetLocalPosition>(transform, localPosition,
                                                                               duration);
}

// The angles become a quaternion at the call, so whole turns are lost: from 0, an end of 350 about
// one axis turns 10 degrees back.
Tween DoRotate(Transform& transform, const Vector3& worldEulerAngles, float duration) {
    return DoRotateQuaternion(transform, EulerToQuaternion(worldEulerAngles), duration);
}

Tween DoLocalRotate(Transform& transform, const Vector3& localEulerAngles, float duration) {
    return DoLocalRotateQuaternion(transform, EulerToQuaternion(localEulerAngles), duration);
}

Tween DoRotateQuaternion(Transform& transform, const Quaternion& worldRotation, float duration) {
    return DoProperty<&Transform::rotation, &Transform::SetRotation>(transform, worldRotation, duration);
}

Tween DoLocalRotateQuaternion(Transform& transform, const Quaternion& localRotation, float duration) {
    return DoProperty<&Transform::localRotation, &Transform::SetLocalRotation>(transform, localRotation,
                                                                               duration);
}

Tween DoScale(Transform& transform, const Vector3& localScale, float duration) {
    return DoProperty<&Transform::localScale, &Transform::SetLocalScale>(transform, localScale, duration);
}

Tween DoShakeRotation(Transform& transform, float duration, const Vector3& strength, int vibrato,
                      float randomness, bool fadeOut) {
    // The lambdas keep this bare pointer, so the tween must carry the transform as its target to
    // stop when the object goes.
    Transform* t = &transform;
    return Tweens::ShakeRotation([t] { return t->localRotation(); },
                                 [t](Quaternion q) { t->SetLocalRotation(q); }, duration,
                                 ShakeSettings{strength, vibrato, randomness, fadeOut})
        .SetTarget(transform);
}

// For 0.3 s at vibrato 10, ShakeSegments gives 3 segments, so with fadeOut the two points between
// them reach 2/3 and 1/3 of the strength.
Tween DoShakePosition(Transform& transform, float duration, const Vector3& strength, int vibrato,
                      float randomness, bool fadeOut) {
    Transform* t = &transform;
    return Tweens::ShakeVector([t] { return t->localPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); },
                               duration, ShakeSettings{strength, vibrato, randomness, fadeOut})
        .SetTarget(transform);
}

}  // namespace engine
