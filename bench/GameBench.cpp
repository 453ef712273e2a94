// The whole game's frame as the one scene assembly builds it, headless on the null device: the first level of
// each world ridden at cruising speed, steered by the simulator's bot through the turning obstacles (the
// bot's own thinking is left out of the figures), with the level, the rider, the camera, the in-game display,
// physics, tweens and sounds all running. Allocations are counted per frame.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/AllocationCounter.h"
#include "content/GameScene.h"
#include "engine/core/Application.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/Prefs.h"
#include "game/core/DependencyContainer.h"
#include "game/gameplay/PlayerController.h"
#include "game/profile/Player.h"
#include "tools/sim/Bot.h"
#include "tools/sim/InputFile.h"
#include "tools/sim/TouchFeed.h"

namespace {

constexpr float kFrame = static_cast<float>(1.0 / sim::kFrameRate);
// Frames measured per run (15 s): the rider reaches the finish of the shortest level about 30 s in.
constexpr int kMeasuredFrames = 900;

class GameRun {
  public:
    explicit GameRun(game::World world) : feed_({540, 960}, nullptr) {
        engine::Application::ResetForTests();
        game::Player player;
        player.SetPlayerWorld(world);
        auto prefs = std::make_unique<engine::MemoryPrefs>();
        prefs->SetString("_playerSave", player.ToJson());
        engine::Prefs::Use(std::move(prefs));
        content::GameSceneStart started = content::GameScene::Start(platform_.loop(), {.screenSize = [] {
                                                                        return engine::Vector2{540, 960};
                                                                    }});
        game_ = std::move(started.game);
        error_ = started.error;
        // The bot presses Play on the menu; the run is measured once the start boost has settled.
        for (int i = 0; game_ && i < 10 * 60; ++i) Frame();
    }
    ~GameRun() {
        game_.reset();
        engine::Prefs::Use(nullptr);
        engine::Application::ResetForTests();
    }

    bool riding() const {
        const game::DependencyContainer& run = *game_->assets().dependencyContainer;
        return run.InGame && run.PlayerController && run.PlayerController->isMove;
    }
    const std::string& error() const { return error_; }

    // The bot's decision, then the game's frame.
    void Think() { bot_.Think(frame_, platform_.scene(), *game_->assets().dependencyContainer, feed_); }
    void Step() {
        platform_.RunFrame(kFrame);
        ++frame_;
    }
    void Frame() {
        Think();
        Step();
    }

  private:
    engine::HeadlessPlatform platform_{{}};
    std::unique_ptr<content::GameScene> game_;
    std::string error_;
    sim::Bot bot_{1, 0.0};
    sim::TouchFeed feed_;
    std::int64_t frame_ = 0;
};

void BM_GameFrameRiding(benchmark::State& state) {
    GameRun run(static_cast<game::World>(state.range(0)));
    if (!run.error().empty()) return state.SkipWithError(run.error().c_str());
    if (!run.riding()) return state.SkipWithError("the rider is not riding after 10 s");
    std::size_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        run.Think();
        const std::size_t before = bench::AllocationCount();
        state.ResumeTiming();
        run.Step();
        allocations += bench::AllocationCount() - before;
    }
    if (!run.riding()) state.SkipWithError("the run ended while it was measured");
    state.counters["allocations"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GameFrameRiding)
    ->Arg(static_cast<int>(game::World::First))
    ->Arg(static_cast<int>(game::World::Second))
    ->Arg(static_cast<int>(game::World::Third))
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
