#pragma once
// The key light: a directional light shining along its object's forward. The first enabled one lights the
// scene; without one, only the ambient light does.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Registry.h"

namespace engine {

class Light : public Component {
  public:
    ~Light() override;

    Color color = Color::White();
    float intensity = 1.0f;

    void OnEnable() override;
    void OnDisable() override;

    static Light* main() { return registry_.items().empty() ? nullptr : registry_.items().front(); }

  private:
    static inline Registry<Light> registry_;
};

}  // namespace engine
