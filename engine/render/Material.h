#pragma once
// Material: a shader and its named properties (floats, colours, textures) plus how it blends.
// Renderers share materials (drawn together in one batch) until a renderer asks for its own copy through
// Renderer::material(); changing that copy touches no other renderer. Copies that differ from each other only
// in their main colour ("_Color") keep one batch key and are still drawn as one batch, the colour given per
// instance (a chase of lamps, tube segments of drawn colours). A material is a tween target (a
// dissolve, a colour fade); a renderer's own copy dies with its renderer, so its tweens stop then.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Shader.h"
#include "engine/tween/TweenableMaterial.h"

namespace engine {

class Texture;

class Material final : public TweenableMaterial {
  public:
    // A material with the shader's default properties (see Shader.h).
    explicit Material(ShaderKind shader, std::string name = {});

    const std::string& name() const { return name_; }
    ShaderKind shader() const { return shader_; }
    // Unique per material (copies get new ones); batches are keyed by it.
    std::uint64_t id() const { return id_; }
    // Equal for materials whose every property but "_Color" is the same because none has changed one since
    // they were copied from each other (with equal blendMode and cullBackFaces, which the batcher compares
    // itself). A change to another property gives the material a key of its own.
    std::uint64_t batchKey() const { return batchKey_; }

    BlendMode blendMode = BlendMode::Opaque;
    bool transparent() const { return blendMode != BlendMode::Opaque; }
    bool cullBackFaces = true;
    // The lit shader's light worked out at the vertices and blended across each triangle instead of at each
    // pixel: for a large surface seen from one side, tessellated finely enough that its light changes little
    // between vertices (the tube's wall), where filling the screen costs a software rasteriser dearly.
    bool lightPerVertex = false;

    // Properties by name. Setting a name the material lacks adds it; reading one it lacks gives 0
    // (transparent black for colours, null for textures).
    void SetFloat(std::string_view name, float value) override;
    float GetFloat(std::string_view name) const override;
    void SetColor(std::string_view name, const Color& value) override;
    Color GetColor(std::string_view name) const override;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

    // The main colour, "_Color": every material has it, first among its colours (the constructor sets it
    // before any other and no property is ever removed), so it is read without a look-up by name.
    Color color() const { return colors_.front().value; }
    void SetColor(const Color& value) { SetColor("_Color", value); }

    template <typename T>
    struct Property {
        std::string name;
        T value;
    };
    const std::vector<Property<float>>& floats() const { return floats_; }
    const std::vector<Property<Color>>& colors() const { return colors_; }
    const std::vector<Property<std::shared_ptr<Texture>>>& textures() const { return textures_; }

    // A copy with every property, a new id, and the name with " (Instance)" appended.
    std::shared_ptr<Material> Instantiate() const;

    // The token of the renderer that owns this copy (null for a shared asset): tweens on the material stop
    // once it reads dead.
    std::shared_ptr<const LifeToken> lifeToken() const override { return owner_; }
    void SetOwner(std::shared_ptr<const LifeToken> owner) { owner_ = std::move(owner); }

  private:
    Material(const Material& other);

    std::string name_;
    ShaderKind shader_;
    std::uint64_t id_;
    std::uint64_t batchKey_;
    std::vector<Property<float>> floats_;
    std::vector<Property<Color>> colors_;
    std::vector<Property<std::shared_ptr<Texture>>> textures_;
    std::shared_ptr<const LifeToken> owner_;
};

}  // namespace engine
