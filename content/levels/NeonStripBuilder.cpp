#include "content/levels/LevelLooks.h"
#include "content/levels/LevelObjects.h"
#include "content/levels/LevelPlacement.h"
#include "engine/render/MeshRenderer.h"

namespace content {

engine::GameObject& BuildNeonStrip(LevelBuild& build, const NeonStripData& neon) {
    const float radius = build.level.RadiusAt(neon.depth);
    engine::GameObject& strip = build.scene.CreateGameObject("NeonStrip", &build.root);
    strip.transform().SetLocalPositionAndRotation(AxisPoint(neon.depth), TubeRoll(neon.angle));
    for (int i = 0; i < neon.lamps; ++i) {
        engine::GameObject& lamp =
            build.scene.CreateGameObject("Lamp" + std::to_string(i), &strip.transform());
        lamp.transform().SetLocalPosition({0.0f, -(radius - 0.15f), -neon.spacing * static_cast<float>(i)});
        auto& renderer = lamp.AddComponent<engine::MeshRenderer>(build.looks.lampBody, build.looks.lamp);
        // Every lamp has its own material: the chase changes them one by one.
        renderer.material().SetColor(neon.colorDisable);
    }
    return strip;
}

}  // namespace content
