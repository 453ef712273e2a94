#pragma once
// A renderer's own material instance as the material tween shortcuts (engine/tween/MaterialTweens.h) see it.
// It keeps the material alive and reads as dead when the component that holds it goes, so a dissolve or a
// colour chase started by a component never outlives that component, whatever happens to the renderer.

#include <cstddef>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/TweenableMaterial.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

class OwnedMaterial : public engine::TweenableMaterial {
  public:
    OwnedMaterial() = default;
    // Material `index` of `renderer` (its own copy: `spare` when given and it has none yet, else made now),
    // held for `holder`. An index past the renderer's materials leaves the handle empty (valid() false).
    OwnedMaterial(engine::Renderer& renderer, std::size_t index, const engine::Object& holder,
                  std::shared_ptr<engine::Material> spare = nullptr);

    bool valid() const { return material_ != nullptr; }
    engine::Material* material() const { return material_.get(); }

    // An empty handle reads 0 and transparent black and ignores writes.
    float GetFloat(std::string_view name) const override;
    void SetFloat(std::string_view name, float value) override;
    engine::Color GetColor(std::string_view name) const override;
    void SetColor(std::string_view name, const engine::Color& value) override;
    std::shared_ptr<const engine::LifeToken> lifeToken() const override { return life_; }

  private:
    std::shared_ptr<engine::Material> material_;
    std::shared_ptr<const engine::LifeToken> life_;
};

}  // namespace game
