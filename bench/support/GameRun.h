#pragma once
// The whole game as the one scene assembly builds it, for benchmarks: a profile that starts at the given
// world and mission, the simulator's bot pressing Play and steering through the turning obstacles, on the
// headless platform (the null device, or offscreen GLES with the in-game display drawn over the scene).

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/ui/UiRenderer.h"
#include "game/core/Enums.h"
#include "tools/sim/Bot.h"
#include "tools/sim/TouchFeed.h"

namespace content {
class GameScene;
}

namespace bench {

struct GameRunOptions {
    game::World world = game::World::First;
    int mission = 0;
    bool draw = false;  // offscreen GLES at width × height
    bool ui = true;     // when drawing: the canvas over the scene too
    bool play = true;   // the bot presses Play; without it the game stays at its still main menu
    int width = 540;
    int height = 960;
};

class GameRun {
  public:
    // Starts the game and runs it for 10 s of game time: until the start boost after Play has settled, or
    // past the splash to the still main menu.
    explicit GameRun(const GameRunOptions& options);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Why the game did not start (a bad level file, no GL context when drawing), or empty.
    const std::string& error() const { return error_; }
    bool riding() const;

    // The bot's decision, then the game's frame.
    void Think();
    void Step();
    void Frame() {
        Think();
        Step();
    }

    engine::HeadlessPlatform& platform() { return platform_; }

  private:
    engine::HeadlessPlatform platform_;
    std::unique_ptr<engine::UiRenderer> ui_;
    std::unique_ptr<content::GameScene> game_;
    std::string error_;
    sim::Bot bot_{1, 0.0};
    sim::TouchFeed feed_;
    std::int64_t frame_ = 0;
};

}  // namespace bench
