/*
 * Builds one stretch of tube as a single object with a wall material and a glowing trim, then
 * hands its renderer and palette to a TubeObject that colours it.
 */
#include "content/levels/LevelLooks.h"
#include "content/levels/LevelObjects.h"
#include "content/levels/LevelPlacement.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/TubeObject.h"

namespace content {

engine::GameObject& BuildTubeSegment(LevelBuild& build, const TubeSegmentData& segment) {
    engine::GameObject& object = build.scene.CreateGameObject("TubeSegment", &build.root);
    // The data gives the depth where the segment starts, while the object sits at its middle:
    // depth 100 and length 100 put it at z = -150.
    object.transform().SetLocalPosition(AxisPoint(segment.depth + segment.length * 0.5f));
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = build.looks.TubeSegment(segment.length, segment.radius);

    // Both materials are made anew for each segment, so recolouring one segment's wall leaves its
    // neighbours alone.
    auto wall = std::make_shared<engine::Material>(engine::ShaderKind::Standard, "TubeWall");
    wall->SetColor("_RimColor", {0.5f, 0.35f, 1.0f, 0.4f});
    wall->lightPerVertex = true;  // the segment's rows are made for it (LevelLooks)
    auto trim = std::make_shared<engine::Material>(engine::ShaderKind::Neon, "TubeTrim");
    trim->SetFloat("_EmissionStrength", 2.5f);
    renderer.SetSharedMaterials({wall, trim});
    // The segment draws its colour from the palette when it is created.
    auto& colours = object.AddComponent<game::TubeObject>();
    colours.fullColored = segment.fullColored;
    colours.materialIndex = segment.materialIndex;
    colours.defaultColor = segment.defaultColor;
    colours.colors = segment.palette;
    colours.meshRenderer = renderer;
    return object;
}

}  // namespace content
