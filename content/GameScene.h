#pragma once
// The game's one scene: every subsystem's phase handler on the loop, the configuration assets, and every
// object of the game in the order the game relies on. The game window, the simulator, the tests and the
// benchmarks all build the game through this; nothing else wires subsystems together.
//
//   auto started = content::GameScene::Start(platform.loop(), {.screenSize = screen, .uiRenderer =
//   ui.get(), .device = &window.device()}); if (!started.game) { show started.error; exit }   // a shipped
//   level file is bad: the game does not start platform.Run();   // the first frame starts the game: the
//   splash shows, its bar fills, the profile loads
//
// The platform services (preferences, analytics, vibrator) and the audio backend are the caller's: they
// differ between the desktop, the simulator and tests, and must stay installed until the GameScene is gone
// (tearing the scene down saves the profile).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/SceneAssets.h"
#include "content/SoundCatalogue.h"
#include "content/levels/LevelCatalogue.h"
#include "content/rider/BoardPictures.h"
#include "engine/core/Loop.h"
#include "engine/core/ScopedConnection.h"
#include "engine/math/Vector.h"
#include "engine/tasks/Task.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class Canvas;
class RenderDevice;
class SpriteAtlas;
class UiRenderer;
}  // namespace engine

namespace game {
class DependencyContainer;
class GameStorage;
class PlayerStorage;
class SoundsStorage;
class StoreStorage;
}  // namespace game

namespace content {

struct GameSceneSetup {
    // The drawable size in pixels; the canvas is made for it, and the UI renderer resizes it every frame.
    std::function<engine::Vector2()> screenSize;
    // Draws the canvas over each frame; null when nothing is drawn (headless runs without pictures).
    engine::UiRenderer* uiRenderer = nullptr;
    // Draws the board pictures after the first picture (the device the platform draws with); null: they stay
    // transparent at their size.
    engine::RenderDevice* device = nullptr;
    // Where the rendered sounds are read from.
    std::string soundDirectory = SoundDirectory();
    // Where the level files of the three worlds are read from.
    std::string levelDirectory = LevelDirectory();
    // The level files read and checked already (the browser reads them while its GL context is being made);
    // none: they are read from levelDirectory first.
    std::optional<GameLevelFiles> levels = std::nullopt;
};

class GameScene;

// A started game, or why it refused to start: the message names the bad level file and its field.
struct GameSceneStart {
    std::unique_ptr<GameScene> game;
    std::string error;
};

class GameScene {
  public:
    // Reads the levels first (unless the setup holds them); only when every one of them is good are the
    // subsystems installed and the scene built on `loop`.
    static GameSceneStart Start(engine::Loop& loop, GameSceneSetup setup);
    // Destroys every object of the scene (the game flow saves the profile as it goes), then drops the
    // tweens and tasks left and takes the subsystems' handlers off the loop.
    ~GameScene();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    const SceneAssets& assets() const { return assets_; }
    engine::Canvas& canvas() const { return *canvas_; }
    engine::EventSystem& eventSystem() { return events_; }

  private:
    explicit GameScene(engine::Loop& loop);
    void MakeAssets(const GameSceneSetup& setup);
    void InstallSubsystems(const GameSceneSetup& setup);
    void FillAssets();
    void BuildScene(const GameSceneSetup& setup);
    // A member, not a free function: clang 14 optimising with the sanitizers cannot emit a free coroutine.
    engine::Task FinishAfterFirstPicture(std::string soundDirectory, engine::RenderDevice* device);

    engine::Loop& loop_;
    bool built_ = false;
    engine::EventSystem events_;
    std::vector<engine::ScopedConnection> phases_;  // the subsystems' phase handlers, after what they call
    std::unique_ptr<game::DependencyContainer> dependencyContainer_;
    std::unique_ptr<game::PlayerStorage> playerStorage_;
    std::unique_ptr<game::GameStorage> gameStorage_;
    std::unique_ptr<game::StoreStorage> storeStorage_;
    BoardPictures boardPictures_;
    std::unique_ptr<engine::SpriteAtlas> screenAtlas_;
    std::unique_ptr<game::SoundsStorage> soundsStorage_;
    SceneAssets assets_;
    engine::Canvas* canvas_ = nullptr;
};

}  // namespace content
