/*
 * Stores a material's properties as name-value lists searched in order, and keeps the key by which
 * materials batch. The setters go through SetProperty, which reports whether a value really
 * changed; a real change to anything but "_Color" takes a new key. A copy starts with its source's
 * key, so the two can batch together until such a change. Ids and keys are drawn from one counter,
 * so a fresh key equals no earlier id or key.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {

namespace {

std::uint64_t nextMaterialId = 1;

template <typename T>
auto FindProperty(std::vector<Material::Property<T>>& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [name](const auto& p) { return p.name == name; });
}
template <typename T>
auto FindProperty(const std::vector<Material::Property<T>>& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [name](const auto& p) { return p.name == name; });
}
// Sets the property; true when that changed it.
template <typename T>
bool SetProperty(std::vector<Material::Property<T>>& list, std::string_view name, T value) {
    if (auto it = FindProperty(list, name); it != list.end()) {
        // An equal value leaves the key alone, so setting the same value each frame does not break
        // up a batch.
        if (it->value == value) return false;
        it->value = std::move(value);
    } else {
        // Appending keeps the order, so the first colour set stays first. It can also move the
        // list, so a reference from GetTexture must not be held across SetTexture.
        list.push_back({std::string(name), std::move(value)});
    }
    return true;
}

}  // namespace

// id_ is declared before batchKey_, so it is ready to be copied here. Defaults set below other
// than "_Color" draw new keys, after which key and id differ.
Material::Material(ShaderKind shader, std::string name)
    : name_(std::move(name)), shader_(shader), id_(nextMaterialId++), batchKey_(id_) {
    SetColor("_Color", Color::White());  // first of the colours: color() reads it there
    switch (shader) {
        case ShaderKind::Standard:
            SetColor("_EmissionColor", Color::Black());
            SetColor("_RimColor", Color(0.35f, 0.55f, 1.0f, 0.5f));  // alpha: strength
            SetFloat("_RimPower", 3.0f);
            break;
        case ShaderKind::Neon:
            SetFloat("_EmissionStrength", 2.0f);
            break;
        case ShaderKind::Particle:
        case ShaderKind::Trail:
            blendMode = BlendMode::Additive;
            cullBackFaces = false;
            break;
        case ShaderKind::Unlit:
        case ShaderKind::Count:
            break;
    }
    if (shader == ShaderKind::Standard || shader == ShaderKind::Neon) {
        SetFloat("_DissolveAmount", 0.0f);
        SetColor("_DissolveEdgeColor", Color(1.0f, 0.45f, 0.1f));
        SetFloat("_DissolveEdgeWidth", 0.08f);
        SetFloat("_DissolveScale", 3.0f);
    }
}

// The owner is not copied: the copy has none until SetOwner. Textures are shared with the source,
// not duplicated.
Material::Material(const Material& other)
    : name_(other.name_ + " (Instance)"),
      shader_(other.shader_),
      id_(nextMaterialId++),
      batchKey_(other.batchKey_),
      floats_(other.floats_),
      colors_(other.colors_),
      textures_(other.textures_) {
    blendMode = other.blendMode;
    cullBackFaces = other.cullBackFaces;
    lightPerVertex = other.lightPerVertex;
}

std::shared_ptr<Material> Material::Instantiate() const {
    // make_shared cannot reach the private copy constructor, hence the plain new.
    return std::shared_ptr<Material>(new Material(*this));
}

void Material::SetFloat(std::string_view name, float value) {
    if (SetProperty(floats_, name, value)) batchKey_ = nextMaterialId++;
}

float Material::GetFloat(std::string_view name) const {
    const auto it = FindProperty(floats_, name);
    return it == floats_.end() ? 0.0f : it->value;
}

void Material::SetColor(std::string_view name, const Color& value) {
    if (SetProperty(colors_, name, value) && name != "_Color") batchKey_ = nextMaterialId++;
}

Color Material::GetColor(std::string_view name) const {
    const auto it = FindProperty(colors_, name);
    return it == colors_.end() ? Color::Clear() : it->value;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    if (SetProperty(textures_, name, std::move(texture))) batchKey_ = nextMaterialId++;
}

const std::shared_ptr<Texture>& Material::GetTexture(std::string_view name) const {
    // Gives the missing case an empty pointer that outlives the call, since the result is a
    // reference.
    static const std::shared_ptr<Texture> none;
    const auto it = FindProperty(textures_, name);
    return it == textures_.end() ? none : it->value;
}

bool Material::HasProperty(std::string_view name) const {
    return FindProperty(floats_, name) != floats_.end() || FindProperty(colors_, name) != colors_.end() ||
           FindProperty(textures_, name) != textures_.end();
}

}  // namespace engine
