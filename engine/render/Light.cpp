/*
 * Enters a light in its scene's registry while it is enabled; the main light is the registry's
 * first entry.
 */
#include "engine/render/Light.h"

#include "engine/core/SceneRegistry.h"

namespace engine {

// Leaves no dangling pointer in the registry if the light dies while still registered.
Light::~Light() {
    SceneRegistry<Light>::Forget(scene(), this);
}

Light* Light::main(const Scene& scene) {
    const std::vector<Light*>& lights = SceneRegistry<Light>::In(scene);
    return lights.empty() ? nullptr : lights.front();
}

void Light::OnEnable() {
    SceneRegistry<Light>::Of(scene()).Add(this);
}

void Light::OnDisable() {
    SceneRegistry<Light>::Forget(scene(), this);
}

}  // namespace engine
