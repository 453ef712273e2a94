#include "engine/tween/MaterialTweens.h"

#include <functional>
#include <mutex>
#include <set>
#include <string>

#include "engine/tween/TweenableMaterial.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {

// The one lasting copy of a property name: the getter and setter capture a pointer to it, which with the
// material's pointer fits std::function's inline storage. Names are few (a material's properties).
const std::string* KeptName(std::string_view property) {
    static std::mutex guard;
    static std::set<std::string, std::less<>> names;
    const std::lock_guard<std::mutex> lock(guard);
    auto at = names.find(property);
    if (at == names.end()) at = names.emplace(property).first;
    return &*at;
}

}  // namespace

Tween DoFloat(TweenableMaterial& material, std::string_view property, float end, float duration) {
    const std::string* name = KeptName(property);
    TweenableMaterial* m = &material;
    return Tweens::To<float>([m, name] { return m->GetFloat(*name); },
                             [m, name](float v) { m->SetFloat(*name, v); }, end, duration)
        .SetTarget(material);
}

Tween DoColor(TweenableMaterial& material, std::string_view property, const Color& end, float duration) {
    const std::string* name = KeptName(property);
    TweenableMaterial* m = &material;
    return Tweens::To<Color>([m, name] { return m->GetColor(*name); },
                             [m, name](Color c) { m->SetColor(*name, c); }, end, duration)
        .SetTarget(material);
}

Tween DoColor(TweenableMaterial& material, const Color& end, float duration) {
    return DoColor(material, kMainColorProperty, end, duration);
}

}  // namespace engine
