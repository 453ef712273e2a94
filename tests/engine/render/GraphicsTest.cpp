// Frames through the null device: what gets drawn, without GL.

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderDevice.h"

namespace {

using engine::Material;
using engine::MeshRenderer;

// Drives the real frame path: RunFrame reaches the Render phase, whose handler hands the scene to
// Graphics, and the null device counts the draws. Members are initialised in declaration order, so
// each must stand below those it refers to: loop below scene and clock, graphics below device, and
// the handler's connection last, which also makes it the first to be destroyed.
struct NullFrames : testing::Test {
    engine::Scene scene;
    engine::VirtualClock clock;
    engine::Loop loop{scene, clock};
    engine::NullRenderDevice device;
    engine::Graphics graphics{device};
    std::shared_ptr<engine::Mesh> cube = engine::MeshBuilder::Box({1, 1, 1});
    std::shared_ptr<Material> material = std::make_shared<Material>(engine::ShaderKind::Standard);

    engine::ScopedConnection render = loop.AddPhaseHandler(
        engine::Phase::Render, [this](const engine::FrameTime&) { graphics.Render(scene); });

    void SetUp() override { scene.CreateGameObject("camera").AddComponent<engine::Camera>(); }
    // All cubes share one mesh and one material, so two of them merge into a single draw unless a
    // test gives one its own material.
    MeshRenderer& Cube(float x, engine::Scene& in) {
        auto& object = in.CreateGameObject("cube");
        object.transform().SetPosition({x, 0, 5});
        return object.AddComponent<MeshRenderer>(cube, material);
    }
};

TEST_F(NullFrames, OnlyEnabledRenderersOnActiveObjectsOfTheLoopsSceneAreDrawn) {
    // A second scene with a cube in plain view: the handler renders only the fixture's scene, so
    // this cube must not be counted.
    engine::Scene elsewhere;
    Cube(0, elsewhere);
    MeshRenderer& a = Cube(-1, scene);
    MeshRenderer& b = Cube(1, scene);
    b.material().SetFloat("_RimPower",
                          5.0f);  // b's own copy changes more than its colour: a batch of its own
    loop.RunFrame(0.016f);
    EXPECT_EQ(device.frames(), 1);
    EXPECT_EQ(graphics.stats().items, 2);
    EXPECT_EQ(device.drawCalls(), 2);
    // The vertex count in the stats is the number of indices drawn, not of distinct positions.
    EXPECT_EQ(graphics.stats().vertices, static_cast<std::int64_t>(2 * cube->indices.size()));

    // drawCalls holds the last frame's count, not a running total: it goes from 2 to 1, to 0, and
    // back to 1 once a is enabled again while b's object stays inactive.
    a.SetEnabled(false);
    loop.RunFrame(0.016f);
    EXPECT_EQ(device.drawCalls(), 1);
    b.gameObject().SetActive(false);
    loop.RunFrame(0.016f);
    EXPECT_EQ(device.drawCalls(), 0);
    a.SetEnabled(true);
    loop.RunFrame(0.016f);
    EXPECT_EQ(device.drawCalls(), 1);
}

TEST_F(NullFrames, EachMaterialOfARendererDrawsItsOwnSubMesh) {
    auto mesh = std::make_shared<engine::Mesh>("two parts");
    // Each Append adds a sub-mesh of its own, and the renderer pairs its materials with them by
    // index.
    mesh->Append(*cube, engine::Matrix4(1.0f));
    mesh->Append(*engine::MeshBuilder::Sphere(0.5f), engine::Matrix4(1.0f));
    ASSERT_EQ(mesh->subMeshCount(), 2);
    auto& r = scene.CreateGameObject("tube").AddComponent<MeshRenderer>();
    r.mesh = mesh;
    r.SetSharedMaterials({material, std::make_shared<Material>(engine::ShaderKind::Neon)});
    std::vector<engine::DrawItem> items;
    r.CollectDraws(items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].subMesh, 0);
    EXPECT_EQ(items[1].subMesh, 1);
    EXPECT_EQ(mesh->subMesh(1).indexCount, engine::MeshBuilder::Sphere(0.5f)->indices.size());
    EXPECT_EQ(mesh->subMesh(5).indexStart, mesh->subMesh(1).indexStart);  // past the end: the last part
}

TEST_F(NullFrames, DrawMeshAddsADrawForOneFrameOnly) {
    engine::Matrix4 behind(1.0f);
    // Column 3 of the matrix is the translation.
    behind[3] = {0, 0, -5, 1};
    graphics.DrawMesh(*cube, behind, *material);
    graphics.Render(scene);
    EXPECT_EQ(device.drawCalls(), 0);  // behind the camera: culled like any renderer
    engine::Matrix4 ahead(1.0f);
    ahead[3] = {0, 0, 5, 1};
    graphics.DrawMesh(*cube, ahead, *material);
    graphics.Render(scene);
    EXPECT_EQ(device.drawCalls(), 1);
    // Nothing was queued since the last Render, so a draw here would mean that the earlier
    // DrawMesh had been kept.
    graphics.Render(scene);
    EXPECT_EQ(device.drawCalls(), 0);
}

}  // namespace
