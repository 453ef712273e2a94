#include "engine/render/Light.h"

namespace engine {

Light::~Light() {
    registry_.Remove(this);
}

void Light::OnEnable() {
    registry_.Add(this);
}

void Light::OnDisable() {
    registry_.Remove(this);
}

}  // namespace engine
