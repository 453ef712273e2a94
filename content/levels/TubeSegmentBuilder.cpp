#include "content/levels/LevelLooks.h"
#include "content/levels/LevelObjects.h"
#include "content/levels/LevelPlacement.h"
#include "engine/render/MeshRenderer.h"

namespace content {

engine::GameObject& BuildTubeSegment(LevelBuild& build, const TubeSegmentData& segment) {
    engine::GameObject& object = build.scene.CreateGameObject("TubeSegment", &build.root);
    object.transform().SetLocalPosition(AxisPoint(segment.depth + segment.length * 0.5f));
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = build.looks.TubeSegment(segment.length, segment.radius);

    auto wall = std::make_shared<engine::Material>(engine::ShaderKind::Standard, "TubeWall");
    wall->SetColor("_RimColor", {0.5f, 0.35f, 1.0f, 0.4f});
    auto trim = std::make_shared<engine::Material>(engine::ShaderKind::Neon, "TubeTrim");
    trim->SetFloat("_EmissionStrength", 2.5f);
    // Until the tube draws its colour at random, it shows the palette's first one where the colour goes.
    std::vector<std::shared_ptr<engine::Material>> materials = {wall, trim};
    for (int i = 0; i < kTubeMaterialCount; ++i) {
        const bool coloured = segment.fullColored || i == segment.materialIndex;
        materials[static_cast<std::size_t>(i)]->SetColor(coloured ? segment.palette.front()
                                                                  : segment.defaultColor);
    }
    renderer.SetSharedMaterials(std::move(materials));
    return object;
}

}  // namespace content
