#include "engine/tween/TransformTweens.h"

#include "engine/core/Transform.h"
#include "engine/math/Euler.h"
#include "engine/tween/Tweens.h"

namespace engine {

// The lambdas capture only the transform's address, which fits std::function's inline storage: creating
// a shortcut does not allocate beyond its pooled record.

Tween DoMove(Transform& transform, const Vector3& worldPosition, float duration) {
    Transform* t = &transform;
    return Tweens::To<Vector3>([t] { return t->position(); }, [t](Vector3 p) { t->SetPosition(p); },
                               worldPosition, duration)
        .SetTarget(transform);
}

Tween DoLocalMove(Transform& transform, const Vector3& localPosition, float duration) {
    Transform* t = &transform;
    return Tweens::To<Vector3>([t] { return t->localPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); },
                               localPosition, duration)
        .SetTarget(transform);
}

Tween DoRotate(Transform& transform, const Vector3& worldEulerAngles, float duration) {
    return DoRotateQuaternion(transform, EulerToQuaternion(worldEulerAngles), duration);
}

Tween DoLocalRotate(Transform& transform, const Vector3& localEulerAngles, float duration) {
    return DoLocalRotateQuaternion(transform, EulerToQuaternion(localEulerAngles), duration);
}

Tween DoRotateQuaternion(Transform& transform, const Quaternion& worldRotation, float duration) {
    Transform* t = &transform;
    return Tweens::To<Quaternion>([t] { return t->rotation(); }, [t](Quaternion q) { t->SetRotation(q); },
                                  worldRotation, duration)
        .SetTarget(transform);
}

Tween DoLocalRotateQuaternion(Transform& transform, const Quaternion& localRotation, float duration) {
    Transform* t = &transform;
    return Tweens::To<Quaternion>([t] { return t->localRotation(); },
                                  [t](Quaternion q) { t->SetLocalRotation(q); }, localRotation, duration)
        .SetTarget(transform);
}

Tween DoScale(Transform& transform, const Vector3& localScale, float duration) {
    Transform* t = &transform;
    return Tweens::To<Vector3>([t] { return t->localScale(); }, [t](Vector3 s) { t->SetLocalScale(s); },
                               localScale, duration)
        .SetTarget(transform);
}

Tween DoShakeRotation(Transform& transform, float duration, const Vector3& strength, int vibrato,
                      float randomness, bool fadeOut) {
    Transform* t = &transform;
    return Tweens::ShakeRotation([t] { return t->localRotation(); },
                                 [t](Quaternion q) { t->SetLocalRotation(q); }, duration,
                                 ShakeSettings{strength, vibrato, randomness, fadeOut})
        .SetTarget(transform);
}

Tween DoShakePosition(Transform& transform, float duration, const Vector3& strength, int vibrato,
                      float randomness, bool fadeOut) {
    Transform* t = &transform;
    return Tweens::ShakeVector([t] { return t->localPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); },
                               duration, ShakeSettings{strength, vibrato, randomness, fadeOut})
        .SetTarget(transform);
}

}  // namespace engine
