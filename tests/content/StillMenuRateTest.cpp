/*
 * Drives a StillMenuRate on a camera through simulated frames and checks how many display
 * refreshes each drawn frame spans. Panel requests, queued touches, camera movement and the run's
 * InGame flag are the inputs; the result is read from Application, whose state is static and so is
 * reset after each test. No UIController is created, so raising the channel shows no panel.
 */
#include "content/StillMenuRate.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/ScopedConnection.h"
#include "engine/input/Input.h"
#include "engine/input/TouchEvent.h"
#include "game/core/DependencyContainer.h"
#include "game/ui/UIController.h"

namespace {

using engine::Application;
using game::UIPanelType;

struct MenuScene : ::testing::Test {
    engine::Scene scene;
    engine::VirtualClock clock;
    engine::Loop loop{scene, clock};
    // Declared after the loop so that it disconnects before the loop is destroyed.
    engine::ScopedConnection input = loop.AddPhaseHandler(
        engine::Phase::Input, [](const engine::FrameTime&) { engine::Input::BeginFrame(); });
    game::DependencyContainer run;
    engine::GameObject& camera = scene.CreateGameObject("Main Camera");
    content::StillMenuRate& rate = camera.AddComponent<content::StillMenuRate>();

    MenuScene() {
        engine::Input::Reset();
        rate.dependencyContainerSO = &run;
        rate.cameraTransform = &camera.transform();
    }
    ~MenuScene() override {
        engine::Input::Reset();
        Application::ResetForTests();
    }
    // Runs frames of 1/60 s, then returns the refreshes per drawn frame: 1 is full rate, 2 half, 3
    // a third.
    int After(int frames) {
        for (int i = 0; i < frames; ++i) loop.RunFrame(1.0f / 60.0f);
        return Application::refreshesPerFrame();
    }
};

TEST_F(MenuScene, OnlyTheStillMainMenuIsDrawnAtHalfTheRefreshAndAThirdOnceLeftAlone) {
    EXPECT_EQ(After(2), 1);  // the splash
    game::UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Main);
    EXPECT_EQ(After(2), 2);

    engine::Input::QueueEvent({engine::TouchEvent::Kind::Down, 1, {10.0f, 10.0f}});
    EXPECT_EQ(After(1), 1);  // a finger down: full rate from the next frame on
    engine::Input::QueueEvent({engine::TouchEvent::Kind::Up, 1, {10.0f, 10.0f}});
    EXPECT_EQ(After(2), 2);

    camera.transform().SetPosition({0.0f, 1.0f, 0.0f});  // a camera flight
    EXPECT_EQ(After(1), 1);
    // One frame without movement is enough to return to half rate.
    EXPECT_EQ(After(1), 2);

    run.InGame = true;
    EXPECT_EQ(After(1), 1);
    run.InGame = false;
    // InGame is already false again, so the full rate expected next comes from the store request
    // alone.
    game::UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Store);
    EXPECT_EQ(After(1), 1);

    game::UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Main);
    EXPECT_EQ(After(1), 2);
    // Left alone: a third of the refresh once it has stood still that long, and a touch ends it.
    const int idle = static_cast<int>(content::StillMenuRate::kIdleAfterSeconds * 60.0f);
    // Stops about ten frames short of the idle limit; the next 20 frames cross it by about as
    // many.
    EXPECT_EQ(After(idle - 10), 2);
    EXPECT_EQ(After(20), 3);
    engine::Input::QueueEvent({engine::TouchEvent::Kind::Down, 1, {10.0f, 10.0f}});
    EXPECT_EQ(After(1), 1);
    engine::Input::QueueEvent({engine::TouchEvent::Kind::Up, 1, {10.0f, 10.0f}});
    EXPECT_EQ(After(2), 2);
    camera.SetActive(false);  // gone: the platform draws at the refresh again
    // No frame runs in between, so deactivating must itself restore the rate.
    EXPECT_EQ(Application::refreshesPerFrame(), 1);
}

}  // namespace
