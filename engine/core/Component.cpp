/*
 * Defines the members that need GameObject and Scene complete.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

Scene& Component::scene() const {
    return gameObject_->scene();
}

void Component::SetEnabled(bool value) {
    // A Transform ignores this call in both directions.
    if (enabled_ == value || dynamic_cast<Transform*>(this)) return;
    enabled_ = value;
    gameObject_->scene().OnComponentEnabledChanged(*this);
}

}  // namespace engine
