#include <gtest/gtest.h>

#include <memory>

#include "engine/math/Euler.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/gameplay/LevelWindow.h"
#include "tests/game/gameplay/GameplayScene.h"

namespace {

class LevelWindowTest : public gameplay_test::GameplayScene {
  protected:
    LevelWindowTest() {
        engine::RenderSettings::current().fog = true;
        engine::RenderSettings::current().fogEnd = 70.0f;
    }
    ~LevelWindowTest() override { engine::RenderSettings::current() = saved_; }
    // A level root, switched off until its pieces are in (as a level template builds it).
    engine::GameObject& Level() {
        engine::GameObject& root = scene.CreateGameObject("Level");
        root.SetActive(false);
        return root;
    }
    // Puts the window on the level, judged from `camera` (or from the level's start), and switches it on.
    void Open(engine::GameObject& root, engine::GameObject* camera) {
        auto& window = root.AddComponent<game::LevelWindow>();
        if (camera) window.viewer = camera->transform();
        root.SetActive(true);
        Frames(2);
    }
    // Part of a level under `root`, drawn with `material`, at depth `z`.
    engine::MeshRenderer& Piece(engine::GameObject& root, float z,
                                std::shared_ptr<engine::Material> material) {
        engine::GameObject& object = scene.CreateGameObject("Piece", &root.transform());
        object.transform().SetLocalPosition({0.0f, 0.0f, z});
        return object.AddComponent<engine::MeshRenderer>(box, std::move(material));
    }

    std::shared_ptr<engine::Mesh> box = engine::MeshBuilder::Box({1.0f, 1.0f, 1.0f});
    std::shared_ptr<engine::Material> lit = std::make_shared<engine::Material>(engine::ShaderKind::Standard);
    std::shared_ptr<engine::Material> neon = std::make_shared<engine::Material>(engine::ShaderKind::Neon);
    engine::RenderSettings saved_ = engine::RenderSettings::current();
};

}  // namespace

// Fog end 70 plus the 20 of margin: an opaque lit piece farther than 90 from the camera is left out, one that
// glows through the fog is kept to the far plane, and a camera moving down the level brings the far ones in.
TEST_F(LevelWindowTest, OpaqueLitRenderersTakePartWithinTheFogsEndOfTheCamera) {
    engine::GameObject& camera = scene.CreateGameObject("Camera");
    engine::GameObject& root = Level();
    engine::MeshRenderer& nearLit = Piece(root, -50.0f, lit);
    engine::MeshRenderer& farLit = Piece(root, -150.0f, lit);
    engine::MeshRenderer& farNeon = Piece(root, -150.0f, neon);
    auto glass = std::make_shared<engine::Material>(engine::ShaderKind::Standard);
    glass->blendMode = engine::BlendMode::Alpha;
    engine::MeshRenderer& farGlass = Piece(root, -150.0f, glass);
    Open(root, &camera);
    EXPECT_TRUE(nearLit.enabled());
    EXPECT_FALSE(farLit.enabled());
    EXPECT_TRUE(farNeon.enabled());
    EXPECT_TRUE(farGlass.enabled());

    camera.transform().SetPosition({0.0f, 0.0f, -100.0f});
    Frames(2);
    EXPECT_TRUE(farLit.enabled());
    camera.transform().SetPosition({0.0f, 0.0f, -300.0f});
    Frames(2);
    EXPECT_FALSE(nearLit.enabled());
    EXPECT_FALSE(farLit.enabled());
    EXPECT_TRUE(farNeon.enabled());
    // Back at the start (a new run): placed afresh.
    camera.transform().SetPosition({0.0f, 0.0f, 0.0f});
    Frames(2);
    EXPECT_TRUE(nearLit.enabled());
    EXPECT_FALSE(farLit.enabled());
}

TEST_F(LevelWindowTest, WithoutFogEveryRendererTakesPartToTheFarPlane) {
    engine::RenderSettings::current().fog = false;
    engine::GameObject& root = Level();
    engine::MeshRenderer& farLit = Piece(root, -500.0f, lit);
    engine::MeshRenderer& pastFarPlane = Piece(root, -1200.0f, lit);
    Open(root, nullptr);
    EXPECT_TRUE(farLit.enabled());
    EXPECT_FALSE(pastFarPlane.enabled());
}

// Looking down the level, what lies wholly behind the camera's plane is left out; the frame the camera turns
// round, it is back.
TEST_F(LevelWindowTest, RenderersBehindACameraLookingDownTheLevelTakeNoPartUntilItLooksBack) {
    engine::GameObject& camera = scene.CreateGameObject("Camera");
    camera.transform().SetRotation(engine::EulerToQuaternion({0.0f, 180.0f, 0.0f}));  // toward -z
    engine::GameObject& root = Level();
    engine::MeshRenderer& litBehind = Piece(root, 60.0f, lit);
    engine::MeshRenderer& neonBehind = Piece(root, 60.0f, neon);
    engine::MeshRenderer& neonJustBehind = Piece(root, 10.0f, neon);
    engine::MeshRenderer& neonAhead = Piece(root, -500.0f, neon);
    Open(root, &camera);
    EXPECT_FALSE(litBehind.enabled());
    EXPECT_FALSE(neonBehind.enabled());
    EXPECT_TRUE(neonJustBehind.enabled());  // a tilted camera may still see it
    EXPECT_TRUE(neonAhead.enabled());

    camera.transform().SetRotation(engine::kIdentityRotation);  // looking back up the level
    Frames(1);
    EXPECT_TRUE(litBehind.enabled());
    EXPECT_TRUE(neonBehind.enabled());
    EXPECT_TRUE(neonAhead.enabled());
}
