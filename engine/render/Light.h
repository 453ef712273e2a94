#pragma once
// The key light: a directional light shining along its object's forward. The first enabled one of a scene
// lights it; without one, only the ambient light does.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class Light : public Component {
  public:
    ~Light() override;

    Color color = Color::White();
    float intensity = 1.0f;

    void OnEnable() override;
    void OnDisable() override;

    // The first enabled light on an active object of `scene`, or null.
    static Light* main(const Scene& scene);
};

}  // namespace engine
