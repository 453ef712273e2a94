/*
 * Sets up a complete game on a headless platform, starting from a made-up save held in memory, and
 * advances it at a fixed time step. The constructor prepares the platform, the optional UI
 * renderer and the prefs, then starts the scene and runs 600 frames. A failure leaves error_ set
 * and game_ empty, which riding() tolerates. Application and prefs are process-wide state, so the
 * destructor resets them for the next run.
 */
#include "bench/support/GameRun.h"

#include "content/GameScene.h"
#include "engine/core/Application.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/gl/GlUiRenderer.h"
#include "game/core/DependencyContainer.h"
#include "game/gameplay/PlayerController.h"
#include "game/profile/Player.h"
#include "tools/sim/InputFile.h"

namespace bench {

namespace {

constexpr float kFrame = static_cast<float>(1.0 / sim::kFrameRate);

}  // namespace

GameRun::GameRun(const GameRunOptions& options)
    : platform_({.width = options.width, .height = options.height, .render = options.draw}),
      feed_({static_cast<float>(options.width), static_cast<float>(options.height)}, nullptr) {
    if (options.draw && !platform_.rendering()) {
        error_ = "no offscreen GL context";
        return;
    }
    if (options.draw && options.ui) {
        ui_ = engine::CreateGlUiRenderer(platform_.device());
        if (!ui_) {
            error_ = "the UI renderer could not be made";
            return;
        }
    }
    engine::Application::ResetForTests();
    game::Player player;
    player.SetPlayerWorld(options.world);
    player.SetPlayerCurrentMission(options.mission);
    auto prefs = std::make_unique<engine::MemoryPrefs>();
    // The save must be in place before the scene starts for the game to find the chosen world and
    // mission.
    prefs->SetString("_playerSave", player.ToJson());
    engine::Prefs::Use(std::move(prefs));
    const engine::Vector2 screen{static_cast<float>(options.width), static_cast<float>(options.height)};
    content::GameSceneStart started = content::GameScene::Start(
        platform_.loop(),
        {.screenSize = [screen] { return screen; }, .uiRenderer = ui_.get(), .device = &platform_.device()});
    game_ = std::move(started.game);
    error_ = started.error;
    // The bot presses Play on the menu; the run is measured once the start boost has settled.
    for (int i = 0; game_ && i < 10 * 60; ++i) options.play ? Frame() : Step();
}

// The game is destroyed first, while the prefs it was started with are still installed.
GameRun::~GameRun() {
    game_.reset();
    engine::Prefs::Use(nullptr);
    engine::Application::ResetForTests();
}

bool GameRun::riding() const {
    if (!game_) return false;
    const game::DependencyContainer& run = *game_->assets().dependencyContainer;
    return run.InGame && run.PlayerController && run.PlayerController->isMove;
}

// Dereferences game_, so it may be called only after a successful start.
void GameRun::Think() {
    bot_.Think(frame_, platform_.scene(), *game_->assets().dependencyContainer, feed_);
}

void GameRun::Step() {
    platform_.RunFrame(kFrame);
    ++frame_;
}

}  // namespace bench
