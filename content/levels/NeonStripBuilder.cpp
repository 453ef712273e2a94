/*
 * Builds one strip of lamps along the tube wall and hands their renderers, in order, to the
 * controller that switches them. The strip object sits on the axis and carries the roll, so a lamp
 * needs just a local offset.
 */
#include "content/levels/LevelLooks.h"
#include "content/levels/LevelObjects.h"
#include "content/levels/LevelPlacement.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/NeonController.h"

namespace content {

engine::GameObject& BuildNeonStrip(LevelBuild& build, const NeonStripData& neon) {
    const float radius = build.level.RadiusAt(neon.depth);
    engine::GameObject& strip = build.scene.CreateGameObject("NeonStrip", &build.root);
    strip.transform().SetLocalPositionAndRotation(AxisPoint(neon.depth), TubeRoll(neon.angle));
    auto& chase = strip.AddComponent<game::NeonController>();
    chase.durationEnable = neon.durationEnable;
    chase.durationDisable = neon.durationDisable;
    chase.colorDisable = neon.colorDisable;
    chase.colorEnable = neon.colorEnable;
    for (int i = 0; i < neon.lamps; ++i) {
        engine::GameObject& lamp =
            build.scene.CreateGameObject("Lamp" + std::to_string(i), &strip.transform());
        // Out to the wall, then along the tube: with spacing 2, lamp 3 stands at z = -6. All lamps
        // use the radius at the strip's own depth.
        lamp.transform().SetLocalPosition({0.0f, -(radius - 0.15f), -neon.spacing * static_cast<float>(i)});
        chase.neons.emplace_back(
            lamp.AddComponent<engine::MeshRenderer>(build.looks.lampBody, build.looks.lamp));
    }
    return strip;
}

}  // namespace content
