/*
 * Builds value tweens on named material properties: a getter and setter pair goes to Tweens::To,
 * and the material becomes the tween's target.
 */
#include "engine/tween/MaterialTweens.h"

#include "engine/tween/TweenableMaterial.h"
#include "engine/tween/Tweens.h"

namespace engine {

// The getter and setter share one copy of the name.
Tween DoFloat(TweenableMaterial& material, std::string property, float end, float duration) {
    auto name = std::make_shared<const std::string>(std::move(property));
    // The lambdas hold a bare pointer, so the SetTarget below must stay: its life token is what
    // stops the tween from calling them once the material is gone.
    TweenableMaterial* m = &material;
    return Tweens::To<float>([m, name] { return m->GetFloat(*name); },
                             [m, name](float v) { m->SetFloat(*name, v); }, end, duration)
        .SetTarget(material);
}

Tween DoColor(TweenableMaterial& material, std::string property, const Color& end, float duration) {
    auto name = std::make_shared<const std::string>(std::move(property));
    TweenableMaterial* m = &material;
    return Tweens::To<Color>([m, name] { return m->GetColor(*name); },
                             [m, name](Color c) { m->SetColor(*name, c); }, end, duration)
        .SetTarget(material);
}

Tween DoColor(TweenableMaterial& material, const Color& end, float duration) {
    return DoColor(material, kMainColorProperty, end, duration);
}

}  // namespace engine
