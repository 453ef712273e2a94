#include "game/gameplay/MoveBarrier.h"

#include "engine/core/Transform.h"
#include "engine/math/Euler.h"

namespace game {

void MoveBarrier::FixedUpdate() {
    engine::Transform& t = transform();
    const engine::Vector3 weights = customDirection ? direction : t.forward();
    // Euler angles applied in the object's own space: z, then x, then y.
    t.SetLocalRotation(t.localRotation() * engine::EulerToQuaternion(weights * speedRotate));
}

}  // namespace game
