// The rider's per-frame cost as the game's scene builds it: riding down the tube at the cruising speed with a
// finger sweeping from side to side (roll, board tilt, leaning clips), the camera following, the body
// animated on the board, the board's trails and the wake, the speed lines; and the same with the ragdoll
// flying after a fall. Simulation and the draw list on the null device; allocations counted per frame.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "content/SceneAssets.h"
#include "content/rider/Rider.h"
#include "engine/anim/Animators.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/ScopedConnection.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/services/Vibrator.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/Tweens.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameManager.h"
#include "game/core/StoreStorage.h"
#include "game/gameplay/ZedavavoController.h"
#include "game/profile/PlayerStorage.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::int64_t kFinger = 7;

class RiderRun {
  public:
    RiderRun() : graphics(device) {
        engine::Time::SetTimeScale(1.0f);
        engine::Time::SetFixedDeltaTime(0.02f);
        engine::Input::Reset();
        using engine::Phase;
        phases.push_back(loop.AddPhaseHandler(Phase::Input,
                                              [](const engine::FrameTime&) { engine::Input::BeginFrame(); }));
        phases.push_back(loop.AddPhaseHandler(Phase::Tweens, &engine::Tweens::Update));
        phases.push_back(loop.AddPhaseHandler(Phase::Tasks, &engine::TaskScheduler::Run));
        phases.push_back(loop.AddPhaseHandler(Phase::Physics, engine::PhysicsWorld::Of(scene),
                                              &engine::PhysicsWorld::Step));
        phases.push_back(loop.AddPhaseHandler(Phase::Animators, engine::Animators::Of(scene),
                                              &engine::Animators::Evaluate));
        phases.push_back(loop.AddPhaseHandler(Phase::Render,
                                              [this](const engine::FrameTime&) { graphics.Render(scene); }));
        engine::Vibrator::Use(std::make_unique<engine::RecordingVibrator>());
        for (int b = 0; b < 5; ++b)
            store.boards.emplace_back(static_cast<game::BoardType>(b), engine::SpriteHandle(),
                                      engine::Prefab());
        assets.dependencyContainer = &state;
        assets.playerStorage = &players;
        assets.storeStorage = &store;
        engine::GameObject& camera = scene.CreateGameObject("Main Camera");
        camera.transform().SetPosition({0.0f, -1.5f, 41.0f});
        assets.mainCamera = &camera.AddComponent<engine::Camera>();
        content::BuildCameraRig(assets);
        rider = &content::BuildRider(scene, assets);

        // The level's preparation and start, as the game makes them.
        spawn = &scene.CreateGameObject("Spawn").transform();
        game::ZedavavoController::ChangedBoardAction.Raise();
        game::PlayerController::EffectShowPlayerAction.Raise();
        game::PlayerController::SetPlayerBodyPositionAction.Raise(*spawn);
        game::PlayerController::SetPlayerPositionAction.Raise(*spawn);
        state.InGame = true;
        game::GameManager::LevelStartAction.Raise();
        engine::Input::QueueEvent({engine::TouchEvent::Kind::Down, kFinger, {540.0f, 480.0f}});
        for (int i = 0; i < 8 * 60; ++i) Frame();  // past the flight and the start boost: cruising
    }
    ~RiderRun() {
        scene.Clear();
        engine::Tweens::Reset();
        engine::TaskScheduler::Reset();
        engine::Input::Reset();
        engine::Vibrator::Use(nullptr);
    }

    // One frame with the finger sweeping sideways, a full swing every two seconds.
    void Frame() {
        ++frame;
        const float x = 540.0f + 300.0f * std::sin(static_cast<float>(frame) * kFrame * 3.14159f);
        engine::Input::QueueEvent({engine::TouchEvent::Kind::Move, kFinger, {x, 480.0f}});
        loop.RunFrame(kFrame);
    }

    engine::Scene scene;
    engine::VirtualClock clock;
    engine::Loop loop{scene, clock};
    engine::NullRenderDevice device{540, 960};
    engine::Graphics graphics;
    std::vector<engine::ScopedConnection> phases;
    game::DependencyContainer state;
    game::PlayerStorage players;
    game::StoreStorage store;
    content::SceneAssets assets;
    game::PlayerController* rider = nullptr;
    engine::Transform* spawn = nullptr;
    int frame = 0;
};

void Measure(benchmark::State& state, RiderRun& run) {
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) run.Frame();
    state.counters["allocations"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["draw_calls"] = run.device.drawCalls();
}

void BM_RiderCameraAndBodyRiding(benchmark::State& state) {
    RiderRun run;
    if (!run.rider->isMove) state.SkipWithError("the rider did not start moving");
    Measure(state, run);
}
BENCHMARK(BM_RiderCameraAndBodyRiding)->Unit(benchmark::kMicrosecond);

void BM_RiderCameraAndBodyAfterTheFall(benchmark::State& state) {
    RiderRun run;
    run.rider->PlayerDestruction();
    run.rider->StopMove(game::LevelResult::Lose);
    for (int i = 0; i < 30; ++i) run.Frame();
    Measure(state, run);
}
BENCHMARK(BM_RiderCameraAndBodyAfterTheFall)->Unit(benchmark::kMicrosecond);

}  // namespace
