// Two scenes in one process: each keeps its own renderers, cameras, lights, canvases, animators and physics
// world, and tearing one down leaves the other's untouched.

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/Animators.h"
#include "engine/core/FrameTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

namespace {

// `count` objects, each with a renderer, an animator, a body, a camera and a light, and `count` canvases,
// each covered by an image that takes pointers; the last of each is returned.
struct Members {
    engine::Camera* camera = nullptr;
    engine::Light* light = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::Image* image = nullptr;
};

Members Populate(engine::Scene& scene, int count) {
    Members made;
    const auto mesh = engine::MeshBuilder::Box({1, 1, 1});
    const auto material = std::make_shared<engine::Material>(engine::ShaderKind::Standard);
    engine::UiFactory ui(scene);
    for (int i = 0; i < count; ++i) {
        engine::GameObject& object = scene.CreateGameObject("member");
        object.AddComponent<engine::MeshRenderer>(mesh, material);
        object.AddComponent<engine::Animator>();
        object.AddComponent<engine::BoxCollider>();
        object.AddComponent<engine::Rigidbody>();
        made.camera = &object.AddComponent<engine::Camera>();
        made.light = &object.AddComponent<engine::Light>();
        made.canvas = &ui.CreateCanvas("Canvas", {1080, 1920});
        made.image = &ui.CreateImage("Cover", made.canvas->rectTransform(), "", engine::Color::White(),
                                     {0, 0}, {1080, 1920});
    }
    return made;
}

}  // namespace

TEST(SceneState, TwoScenesKeepTheirOwnMembersAndOutliveEachOther) {
    engine::Scene game;
    auto test = std::make_unique<engine::Scene>();
    engine::PhysicsWorld& gameWorld = engine::PhysicsWorld::Of(game);
    engine::PhysicsWorld& testWorld = engine::PhysicsWorld::Of(*test);
    const Members inGame = Populate(game, 1);
    const Members inTest = Populate(*test, 2);

    EXPECT_EQ(engine::Renderer::all(game).size(), 1u);
    EXPECT_EQ(engine::Renderer::all(*test).size(), 2u);
    EXPECT_EQ(engine::Camera::main(game), inGame.camera);
    EXPECT_EQ(&engine::Camera::main(*test)->scene(), test.get());
    EXPECT_EQ(engine::Light::main(game), inGame.light);
    ASSERT_EQ(engine::Canvas::active(game).size(), 1u);
    EXPECT_EQ(engine::Canvas::active(game).front(), inGame.canvas);
    EXPECT_EQ(engine::Canvas::active(*test).size(), 2u);
    EXPECT_EQ(engine::Animators::Of(game).size(), 1u);
    EXPECT_EQ(engine::Animators::Of(*test).size(), 2u);
    EXPECT_NE(&gameWorld, &testWorld);
    gameWorld.Step(engine::FrameTime{.deltaTime = 0.02f});
    testWorld.Step(engine::FrameTime{.deltaTime = 0.02f});
    EXPECT_EQ(gameWorld.bodyCount(), 1);
    EXPECT_EQ(testWorld.bodyCount(), 2);

    // Pointers over the game's screen find the game's image, never the test scene's canvases above it.
    engine::EventSystem events(game);
    inTest.canvas->sortingOrder = 10;
    EXPECT_EQ(events.Raycast({540, 960}), inGame.image);

    test.reset();
    EXPECT_EQ(engine::Renderer::all(game).size(), 1u);
    EXPECT_EQ(engine::Camera::main(game), inGame.camera);
    EXPECT_EQ(engine::Canvas::active(game).size(), 1u);
    EXPECT_EQ(engine::Animators::Of(game).size(), 1u);
    gameWorld.Step(engine::FrameTime{.deltaTime = 0.02f});
    EXPECT_EQ(gameWorld.bodyCount(), 1);

    inGame.camera->gameObject().SetActive(false);
    EXPECT_EQ(engine::Camera::main(game), nullptr);
    EXPECT_TRUE(engine::Renderer::all(game).empty());
    EXPECT_EQ(engine::Animators::Of(game).size(), 0u);
    EXPECT_EQ(gameWorld.bodyCount(), 0);
}
