// The per-frame cost of a shipped level's objects as the level builders make them: obstacles turning each
// physics step, neon chases, spinning coins and the tube, with the draw list on the null device; standing
// (the level behind the menu) and with a rider's trigger riding through at cruising speed (coins taken, walls
// firing, the pool playing). Allocations counted per frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "content/SceneAssets.h"
#include "content/effects/ParticleEffects.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelCatalogue.h"
#include "content/levels/LevelPlacement.h"
#include "content/levels/LevelReader.h"
#include "content/rider/RiderTuning.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/ScopedConnection.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/services/Vibrator.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/Tweens.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameStorage.h"
#include "game/core/Tags.h"
#include "game/profile/PlayerStorage.h"

namespace {

// Every frame is given this length whatever it really took, so a run covers the same game time on
// a slow machine as on a fast one.
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kCruise = content::tuning::kCruiseSpeed;

// Carries the rider's trigger and the camera down the tube each frame.
class Ride : public engine::Component {
  public:
    explicit Ride(engine::Transform& camera) : camera_(camera) {}
    void Update() override {
        // Scaling by the frame's time ties distance to game time: after 60 frames of 1/60 s the
        // rider is one second of cruising further along -z.
        transform().SetPosition(transform().position() +
                                engine::Vector3(0, 0, -kCruise * engine::Time::deltaTime()));
        // Overrides the camera's starting position but leaves its rotation alone. With the rider
        // at z = -30 the camera sits at z = -21.
        camera_->SetPosition(transform().position() + engine::Vector3(0.0f, -2.0f, 9.0f));
    }

  private:
    engine::Ref<engine::Transform> camera_;
};

// One level in a scene of its own, advanced by running frames on `loop`. Time, tweens, tasks and
// the vibrator are reached through static calls, so two runs should not be alive at once. Check
// `error` before running frames: when it is set, no level was built.
class LevelRun {
  public:
    LevelRun(const std::string& file, bool riding) : graphics(device) {
        engine::Time::SetTimeScale(1.0f);
        engine::Time::SetFixedDeltaTime(0.02f);
        using engine::Phase;
        phases.push_back(loop.AddPhaseHandler(Phase::Tweens, &engine::Tweens::Update));
        phases.push_back(loop.AddPhaseHandler(Phase::Tasks, &engine::TaskScheduler::Run));
        phases.push_back(loop.AddPhaseHandler(Phase::Physics, engine::PhysicsWorld::Of(scene),
                                              &engine::PhysicsWorld::Step));
        // The handler captures `this`, so a LevelRun has to stay where it was constructed.
        phases.push_back(loop.AddPhaseHandler(Phase::Render,
                                              [this](const engine::FrameTime&) { graphics.Render(scene); }));
        engine::Vibrator::Use(std::make_unique<engine::RecordingVibrator>());
        content::LevelReadResult read = content::ReadLevelFile(content::LevelDirectory() + "/" + file);
        if (!read.level) {
            error = read.error;
            return;
        }
        // The name is set while the data is still mutable; below it is moved into a shared const
        // object, and `read.level` must not be used after that.
        read.level->name = file;
        // The assets hold plain pointers to members of this run, which therefore have to outlive
        // whatever uses them in the scene.
        assets.dependencyContainer = &state;
        assets.gameStorage = &gameStorage;
        assets.playerStorage = &playerStorage;
        engine::GameObject& camera = scene.CreateGameObject("Main Camera");
        camera.transform().SetPosition({0.0f, -3.0f, 9.0f});
        camera.transform().SetEulerAngles({12.0f, 180.0f, 0.0f});
        camera.AddComponent<engine::Camera>().farClipPlane = 120.0f;
        content::BuildParticlePool(scene);
        scene.Instantiate(content::MakeLevelTemplate(
            std::make_shared<const content::LevelData>(std::move(*read.level)), assets));
        // A standing run has no rider, and its camera keeps the pose set above.
        if (!riding) return;
        engine::GameObject& rider = scene.CreateGameObject("Rider");
        rider.SetTag(std::string(game::Tags::Player));
        auto& trigger = rider.AddComponent<engine::BoxCollider>();
        trigger.SetIsTrigger(true);
        trigger.SetSize({1.0f, 2.0f, 1.0f});
        // The rider's origin stays on the line x = y = 0, so the box hangs below it, reaching from
        // 1 above to 1 below the ride radius.
        trigger.SetCenter({0.0f, -content::kRideRadius, 0.0f});
        // Kinematic, so that Ride's position changes move the body and gravity or contacts do not.
        rider.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        rider.AddComponent<Ride>(camera.transform());
    }
    ~LevelRun() {
        // The scene is emptied while the storages its objects were given still exist: they are
        // declared after `scene`, so they would otherwise be destroyed first. The resets then keep
        // leftover tweens and tasks out of the next run.
        scene.Clear();
        engine::Tweens::Reset();
        engine::TaskScheduler::Reset();
        engine::Vibrator::Use(nullptr);
    }

    engine::Scene scene;
    engine::VirtualClock clock;
    engine::Loop loop{scene, clock};
    engine::NullRenderDevice device{540, 960};
    engine::Graphics graphics;
    // Declared after the scene, loop and graphics, so the handlers disconnect before anything they
    // call is destroyed.
    std::vector<engine::ScopedConnection> phases;
    game::DependencyContainer state;
    game::GameStorage gameStorage;
    game::PlayerStorage playerStorage;
    content::SceneAssets assets;
    std::string error;
};

void Measure(benchmark::State& state, bool riding) {
    LevelRun run("Third/14.json", riding);
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    // One second of game time, run before the allocation count is read, so first-use allocations
    // stay out of the average.
    for (int i = 0; i < 60; ++i) run.loop.RunFrame(kFrame);  // warm: first chases, first pool copies
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) run.loop.RunFrame(kFrame);
    state.counters["allocations"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    // Read once after the last frame and not averaged, unlike the allocations.
    state.counters["draw_calls"] = run.device.drawCalls();
    state.counters["objects"] = static_cast<double>(run.scene.objectCount());
}

void BM_LevelObjectsStanding(benchmark::State& state) {
    Measure(state, false);
}
BENCHMARK(BM_LevelObjectsStanding)->Unit(benchmark::kMicrosecond);

// 1,800 frames (30 s) ride the level to its end at cruising speed.
void BM_LevelObjectsRiddenThrough(benchmark::State& state) {
    Measure(state, true);
}
// The count is fixed because the ride is finite: left to choose, the library could run on past the
// level's end and average in frames with nothing left to ride through.
BENCHMARK(BM_LevelObjectsRiddenThrough)->Unit(benchmark::kMicrosecond)->Iterations(1800);

}  // namespace
