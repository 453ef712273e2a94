/*
 * Filters trigger contacts by tag, so touching the rider on the way changes nothing, and makes the
 * body kinematic if there is one.
 */
#include "game/gameplay/BulletObject.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Tags.h"

namespace game {

void BulletObject::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(Tags::DestructionBarrier)) return;
    if (rigidbodyBullet) rigidbodyBullet->SetIsKinematic(true);
}

}  // namespace game
