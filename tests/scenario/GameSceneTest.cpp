// The one scene assembly in-process: it refuses to start on a bad level file, takes level files read before
// it, draws the board pictures once its first picture is out, and once the splash has loaded the profile it
// keeps exactly one level of the profile's world and mission in the tube.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/GameScene.h"
#include "content/ui/GameSprites.h"
#include "engine/core/Application.h"
#include "engine/core/Channel.h"
#include "engine/core/GameObject.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/core/DependencyContainer.h"
#include "game/core/EnviromentController.h"
#include "game/core/GameStorage.h"
#include "game/profile/PlayerStorage.h"
#include "tests/support/TempDirectory.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;
using game::World;

// Frames until the splash's bar is full and the profile is loaded (the bar takes 1.5 s).
constexpr int kFramesToMenu = 100;

// Starts the real game scene on a headless platform and looks at what it built. A stored profile
// goes into in-memory prefs, the scene starts, and enough frames run for the splash to load that
// profile. The tests then read the level under the loader object and the run state in the
// dependency container. Application, prefs and channels are global, so the fixture resets
// application and prefs around each test.
class GameSceneTest : public ::testing::Test {
  protected:
    GameSceneTest() {
        engine::Application::ResetForTests();
        engine::Prefs::Use(std::make_unique<engine::MemoryPrefs>());
    }
    ~GameSceneTest() override {
        // Members would otherwise be destroyed after this body, so the game would outlive the
        // prefs and application state it was started with.
        game_.reset();
        engine::Prefs::Use(nullptr);
        engine::Application::ResetForTests();
    }

    content::GameSceneStart Start(const std::string& levels = content::LevelDirectory()) {
        return content::GameScene::Start(platform_.loop(), {.screenSize =
                                                                [] {
                                                                    return engine::Vector2{540, 960};
                                                                },
                                                            .levelDirectory = levels});
    }
    // Starts the game with this stored position and runs it to the main menu.
    void StartAt(World world, int mission) {
        // The profile must be in the prefs before the start, because the splash reads it from
        // there during the frames run below.
        game::Player player;
        player.SetPlayerWorld(world);
        player.SetPlayerCurrentMission(mission);
        engine::Prefs::SetString("_playerSave", player.ToJson());
        content::GameSceneStart started = Start();
        // A fatal assertion needs a function returning void, which is why the game is kept in a
        // member and not returned.
        ASSERT_TRUE(started.game) << started.error;
        game_ = std::move(started.game);
        platform_.RunFrames(kFramesToMenu);
    }
    engine::Transform& Loader() const {
        engine::GameObject* loader = platform_.scene().Find("Enviroment");
        EXPECT_NE(loader, nullptr);
        return loader->transform();
    }
    // Valid after StartAt has succeeded; before that there is no game to ask.
    const game::Player& Profile() const { return game_->assets().playerStorage->ConcretePlayer(); }

    // Mutable so that the const Loader can reach the scene. Declared before the game, so it is
    // destroyed after it and the loop outlives its user.
    mutable engine::HeadlessPlatform platform_{{}};
    std::unique_ptr<content::GameScene> game_;
};

TEST_F(GameSceneTest, ABadLevelFileRefusesTheStartWithTheLoadersMessageAndBuildsNothing) {
    testing_support::TempDirectory levels;
    for (const char* world : {"First", "Second", "Third"}) {
        fs::create_directories(levels.path() / world);
        fs::copy_file(content::LevelDirectory() + "/" + world + "/01.json",
                      levels.path() / world / "01.json");
    }
    // The second world's level loses its finish.
    const fs::path bad = levels.path() / "Second" / "01.json";
    std::string text;
    // With a null character as delimiter, getline reads past the line ends and takes the whole
    // text file in one call.
    std::getline(std::ifstream(bad), text, '\0');
    const std::size_t finish = text.find("\"finish\":");
    ASSERT_NE(finish, std::string::npos);
    // Erases from the key up to the line end, so a comma after the value goes too and the newline
    // stays. The temporary stream closes at the end of this statement, which puts the text on disk
    // before the start reads it.
    std::ofstream(bad) << text.erase(finish, text.find('\n', finish) - finish);

    const content::GameSceneStart started = Start(levels.path().string());
    EXPECT_EQ(started.game, nullptr);
    // Searching backwards from position 0 can match nowhere but at the start, so this checks that
    // the message begins with the file's path.
    EXPECT_EQ(started.error.rfind(bad.string(), 0), 0u) << started.error;
    EXPECT_NE(started.error.find("/finish"), std::string::npos) << started.error;
    EXPECT_EQ(platform_.scene().Find("GameManager"), nullptr);
    platform_.RunFrames(2);  // nothing was installed on the loop that could run
    EXPECT_EQ(engine::ChannelBase::TotalListenerCount(), 0u);
}

// The number of shipped levels of a world.
int LevelCount(World world) {
    // Counts from a fresh storage, so the cases below follow the shipped files when levels are
    // added. An empty optional from the load means no error.
    game::GameStorage storage;
    EXPECT_EQ(content::LoadGameLevels(storage, {}), std::nullopt);
    return storage.GetLevelCountFromWorld(world);
}

TEST_F(GameSceneTest, TheProfilesLevelStandsInTheTubeUnderTheLoaderOnceTheMenuShows) {
    struct Case {
        World world;
        int mission;
        const char* level;
        World worldAfter;
    };
    // Missions count from 0, so a mission equal to the level count is one past the last: with 14
    // levels, 13 is the last and 14 moves on. After the third world it wraps to the first.
    const Case cases[] = {
        {World::First, 0, "Level First/01", World::First},
        // the world's last level was won: the next world's first level
        {World::First, LevelCount(World::First), "Level Second/01", World::Second},
        {World::Third, LevelCount(World::Third), "Level First/01", World::First},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Assigning the new game would destroy the old one only after the new one had started,
        // leaving both on the same loop and scene for a while.
        game_.reset();
        StartAt(c.world, c.mission);

        engine::Transform& loader = Loader();
        // Fatal, because the next line takes the first child and must not run on an empty list.
        ASSERT_EQ(loader.childCount(), 1);
        const engine::Transform& level = *loader.children()[0];
        EXPECT_EQ(level.gameObject().name(), c.level);
        EXPECT_EQ(level.position(), (engine::Vector3{0, 0, 30}));
        EXPECT_EQ(Profile().PlayerWorld(), c.worldAfter);
        const game::DependencyContainer& run = *game_->assets().dependencyContainer;
        ASSERT_TRUE(run.FinishCameraPosition);
        // Being set is not enough: the finish camera has to belong to the level now standing. The
        // menu camera is checked for presence alone.
        EXPECT_TRUE(run.FinishCameraPosition->IsChildOf(level));
        EXPECT_TRUE(run.MainMenuCameraPosition);
    }
}

// The browser reads the level files before its GL context and hands them to the start.
TEST_F(GameSceneTest, LevelsReadBeforeTheStartAreTheGamesAndTheirFolderIsNotReadAgain) {
    content::GameLevelsRead read = content::ReadGameLevels();
    ASSERT_TRUE(read.files) << read.error;
    const std::size_t thirdWorld = read.files->third.size();
    testing_support::TempDirectory empty;  // reading levels from here would refuse the start
    content::GameSceneStart started =
        content::GameScene::Start(platform_.loop(), {.screenSize =
                                                         [] {
                                                             return engine::Vector2{540, 960};
                                                         },
                                                     .levelDirectory = empty.path().string(),
                                                     .levels = std::move(read.files)});
    ASSERT_TRUE(started.game) << started.error;
    game_ = std::move(started.game);
    EXPECT_EQ(game_->assets().gameStorage->GetLevelCountFromWorld(World::Third),
              static_cast<int>(thirdWorld));
    platform_.RunFrames(kFramesToMenu);
    ASSERT_EQ(Loader().childCount(), 1);
    EXPECT_EQ(Loader().children()[0]->gameObject().name(), "Level First/01");
}

// A device without a GPU that remembers which textures were drawn into.
class PictureRecorder final : public engine::RenderDevice {
  public:
    int width() const override { return 540; }
    int height() const override { return 960; }
    void BeginFrame(const engine::FrameLighting&) override {}
    void DrawCamera(const engine::CameraView&, const engine::FramePlan&) override {}
    void EndFrame() override {}
    void DrawToTexture(engine::Texture& target, const engine::FrameLighting&, const engine::CameraView&,
                       const engine::FramePlan&) override {
        drawnInto.push_back(&target);
    }
    std::optional<engine::PixelImage> ReadPixels() override { return std::nullopt; }
    int drawCalls() const override { return 0; }

    std::vector<const engine::Texture*> drawnInto;
};

// The splash shows no board: their pictures are drawn into the screens' atlas only once the first picture is
// out, each once.
TEST_F(GameSceneTest, TheBoardPicturesAreDrawnIntoTheScreensAtlasJustAfterTheFirstPicture) {
    PictureRecorder device;
    content::GameSceneStart started =
        content::GameScene::Start(platform_.loop(), {.screenSize =
                                                         [] {
                                                             return engine::Vector2{540, 960};
                                                         },
                                                     .device = &device});
    ASSERT_TRUE(started.game) << started.error;
    game_ = std::move(started.game);
    platform_.RunFrame();
    EXPECT_TRUE(device.drawnInto.empty());
    platform_.RunFrames(3);
    std::vector<const engine::Texture*> pictures;
    for (game::BoardType board : {game::BoardType::First, game::BoardType::Second, game::BoardType::Third,
                                  game::BoardType::Fourth, game::BoardType::Fifth}) {
        const engine::Sprite* sprite =
            game_->assets().screenAtlas->Find(content::GameSprites::BoardSprite(board));
        ASSERT_NE(sprite, nullptr);
        pictures.push_back(sprite->texture.get());
    }
    EXPECT_EQ(device.drawnInto, pictures);
}

TEST_F(GameSceneTest, ASecondPreparationLeavesOneLevelAndTheRunStateOnTheNewCopy) {
    StartAt(World::First, 0);
    // Kept as an address to compare with; it is not followed after the second preparation, when
    // the old level may be gone.
    const engine::Transform* first = Loader().children()[0];
    game::EnviromentController::PrepareLevelAction.Raise();
    // Lets a whole frame pass before counting, so the swap of the old level for the new may finish
    // within it.
    platform_.RunFrame();
    ASSERT_EQ(Loader().childCount(), 1);
    const engine::Transform& second = *Loader().children()[0];
    EXPECT_NE(&second, first);
    const game::DependencyContainer& run = *game_->assets().dependencyContainer;
    // A reference left on the first copy would fail the parent checks here, even though the new
    // level itself stands correctly.
    ASSERT_TRUE(run.FinishCameraPosition);
    EXPECT_TRUE(run.FinishCameraPosition->IsChildOf(second));
    ASSERT_TRUE(run.PlayerFinishPoint);
    EXPECT_TRUE(run.PlayerFinishPoint->IsChildOf(second));
}

}  // namespace
}  // namespace scenario
