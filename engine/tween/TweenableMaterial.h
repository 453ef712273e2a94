#pragma once
// What the material shortcuts (MaterialTweens.h) need from a material: named float and colour properties,
// and when it is gone. The renderer's material instances implement it.

#include <memory>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine {

class TweenableMaterial {
  public:
    virtual ~TweenableMaterial() = default;

    virtual float GetFloat(std::string_view name) const = 0;
    virtual void SetFloat(std::string_view name, float value) = 0;
    virtual Color GetColor(std::string_view name) const = 0;
    virtual void SetColor(std::string_view name, const Color& value) = 0;

    // The token of whatever the material dies with (its renderer); tweens on it stop when it reads dead.
    // Null for a material that outlives every tween.
    virtual std::shared_ptr<const LifeToken> lifeToken() const = 0;
};

}  // namespace engine
