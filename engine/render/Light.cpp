#include "engine/render/Light.h"

#include <algorithm>

namespace engine {

Light::~Light() {
    Unregister();
}

void Light::OnEnable() {
    if (std::find(registry_.begin(), registry_.end(), this) == registry_.end()) registry_.push_back(this);
}

void Light::OnDisable() {
    Unregister();
}

void Light::Unregister() {
    registry_.erase(std::remove(registry_.begin(), registry_.end(), this), registry_.end());
}

}  // namespace engine
