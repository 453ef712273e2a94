// The level loader and the level object in a small scene: where a copy goes, what the run state refers to,
// the order of the raises, and what a preparation after a world's last level loads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Channel.h"
#include "engine/core/Log.h"
#include "engine/math/Euler.h"
#include "game/core/DependencyContainer.h"
#include "game/core/EnviromentController.h"
#include "game/core/GameManager.h"
#include "game/core/GameStorage.h"
#include "game/core/LevelController.h"
#include "game/core/Tags.h"
#include "game/gameplay/CameraController.h"
#include "game/gameplay/PlayerController.h"
#include "game/profile/PlayerStorage.h"
#include "game/ui/GamePanelController.h"
#include "game/ui/UIController.h"
#include "tests/support/FrameLoop.h"

namespace {

using namespace game;
using engine::Transform;
using engine::Vector3;

// Listens to every channel the two components raise and writes each raise as a line.
class RaiseJournal : public engine::Component {
  public:
    // Lines stand in the order of the raises, so comparing the whole vector also checks the
    // sequence.
    std::vector<std::string> lines;

    // The channels are static and keep their listeners until told otherwise, so each Subscribe
    // here needs its counterpart in OnDisable; one left out would fail the listener count in
    // TearDown.
    void OnEnable() override {
        PlayerController::HidePlayerBodyAction.Subscribe(*this, &RaiseJournal::HideBody);
        UIController::ShowUIPanelAloneAction.Subscribe(*this, &RaiseJournal::ShowAlone);
        CameraController::SetCameraPositionAction.Subscribe(*this, &RaiseJournal::CameraPose);
        PlayerController::EffectShowPlayerAction.Subscribe(*this, &RaiseJournal::ShowBody);
        PlayerController::SetPlayerBodyPositionAction.Subscribe(*this, &RaiseJournal::BodyAt);
        PlayerController::SetPlayerPositionAction.Subscribe(*this, &RaiseJournal::RiderAt);
        GamePanelController::SetPointsLevelsAction.Subscribe(*this, &RaiseJournal::Points);
        GamePanelController::ShowTutorialAction.Subscribe(*this, &RaiseJournal::Tutorial);
    }
    void OnDisable() override {
        PlayerController::HidePlayerBodyAction.Unsubscribe(*this, &RaiseJournal::HideBody);
        UIController::ShowUIPanelAloneAction.Unsubscribe(*this, &RaiseJournal::ShowAlone);
        CameraController::SetCameraPositionAction.Unsubscribe(*this, &RaiseJournal::CameraPose);
        PlayerController::EffectShowPlayerAction.Unsubscribe(*this, &RaiseJournal::ShowBody);
        PlayerController::SetPlayerBodyPositionAction.Unsubscribe(*this, &RaiseJournal::BodyAt);
        PlayerController::SetPlayerPositionAction.Unsubscribe(*this, &RaiseJournal::RiderAt);
        GamePanelController::SetPointsLevelsAction.Unsubscribe(*this, &RaiseJournal::Points);
        GamePanelController::ShowTutorialAction.Unsubscribe(*this, &RaiseJournal::Tutorial);
    }

  private:
    static std::string Name(const Transform& t) { return t.gameObject().name(); }
    static std::string Text(const Vector3& v) {
        // Rounding to whole numbers keeps small float errors, such as those of an angle
        // conversion, out of the text: 27.9999 is written as 28.
        return std::to_string(static_cast<int>(std::lround(v.x))) + "," +
               std::to_string(static_cast<int>(std::lround(v.y))) + "," +
               std::to_string(static_cast<int>(std::lround(v.z)));
    }
    void HideBody() { lines.push_back("HidePlayerBody"); }
    // ToString gives a string view, which has to become a string before it can be joined with +.
    void ShowAlone(UIPanelType type) { lines.push_back("ShowAlone " + std::string(ToString(type))); }
    void CameraPose(Vector3 p, Vector3 e) { lines.push_back("CameraPose " + Text(p) + " " + Text(e)); }
    void ShowBody() { lines.push_back("EffectShowPlayer"); }
    void BodyAt(Transform& t) { lines.push_back("BodyAt " + Name(t)); }
    // The position is read during the raise, so the line shows where the spawn point stood at that
    // moment, even if its level is destroyed later.
    void RiderAt(Transform& t) { lines.push_back("RiderAt " + Name(t) + " " + Text(t.position())); }
    void Points(Transform& s, Transform& f) { lines.push_back("Points " + Name(s) + " " + Name(f)); }
    void Tutorial(bool show) { lines.push_back(std::string("Tutorial ") + (show ? "true" : "false")); }
};

// A level template named `name`: a root with its level object, the four anchors and `walls` smashable walls
// (one nested a level deeper, as a builder may group them).
engine::Prefab LevelTemplate(const std::string& name, DependencyContainer& state, int walls = 0) {
    // The name is copied into the function but the run state is held by reference, so state has to
    // outlive the template and the levels made from it.
    return engine::Prefab(
        name, [name, &state, walls](engine::Scene& scene, Transform* parent) -> engine::GameObject& {
            engine::GameObject& root = scene.CreateGameObject(name, parent);
            auto anchor = [&](const char* n, Vector3 p) -> Transform& {
                // Anchor names start with the level's name, as in "First-0/Spawn", so a journal
                // line tells which level's anchor was passed on. As children of the root they move
                // with it.
                Transform& t = scene.CreateGameObject(name + n, &root.transform()).transform();
                t.SetLocalPosition(p);
                return t;
            };
            // The component is added before any wall exists, so it can fill its wall list only
            // later, once the tree below has been built.
            LevelController& level = root.AddComponent<LevelController>();
            level.dependencyContainerSO = &state;
            level.playerSpawnPoint = anchor("/Spawn", {0, 0, -2});
            level.finishTrigger = anchor("/Finish", {0, 0, -500});
            level.finishCameraPosition = anchor("/FinishCamera", {0, -2, -540});
            level.finishPlayerPoint = anchor("/FinishPoint", {0, -5, -530});
            Transform& group = anchor("/Walls", {0, 0, 0});
            // With walls = 3, wall 0 hangs directly under the root and walls 1 and 2 under the
            // group, so a search of the direct children alone would find just one.
            for (int i = 0; i < walls; ++i) {
                engine::GameObject& wall = scene.CreateGameObject(name + "/Wall" + std::to_string(i),
                                                                  i == 0 ? &root.transform() : &group);
                // The tag marks the object as a smashable wall; nothing else here sets it apart
                // from the anchors.
                wall.SetTag(std::string(Tags::DestructionBarrier));
            }
            return root;
        });
}

class LevelLoadingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        storage.playerStorageSO = &profile;
        // First has two levels and the other worlds one each, so missions 2, 1 and 1 are the first
        // ones past the end. Only "First-1" has walls.
        storage.levelsFirstWorld = {{LevelTemplate("First-0", state)}, {LevelTemplate("First-1", state, 3)}};
        storage.levelsSecondWorld = {{LevelTemplate("Second-0", state)}};
        storage.levelsThirdWorld = {{LevelTemplate("Third-0", state)}};

        // The journal is made before the loader, so it is already listening when the loader comes
        // to life.
        journal = &frames.scene.CreateGameObject("Journal").AddComponent<RaiseJournal>();
        Transform& mainCamera = frames.scene.CreateGameObject("MainCameraAnchor").transform();
        // This pose is distinctive enough to be recognized in the journal, where it appears as
        // "CameraPose 0,3,40 10,180,0".
        mainCamera.SetPosition({0, 3, 40});
        mainCamera.SetEulerAngles({10, 180, 0});
        Transform& storeCamera = frames.scene.CreateGameObject("StoreCameraAnchor").transform();
        Transform& bodyPoint = frames.scene.CreateGameObject("BodyMenuPoint").transform();

        engine::GameObject& loaderObject = frames.scene.CreateGameObject("Enviroment");
        loaderObject.SetActive(false);  // fields first, then creation, as a scene file would
        loader = &loaderObject.AddComponent<EnviromentController>();
        loader->dependencyContainerSO = &state;
        loader->playerStorageSO = &profile;
        loader->gameStorageSO = &storage;
        loader->mainCameraTransfrom = mainCamera;
        loader->storeCameraTransfrom = storeCamera;
        loader->playerBodyPreparePosition = bodyPoint;
        // Creation publishes the camera anchors to the run state, so the fields above have to be
        // set before this line.
        loaderObject.SetActive(true);
    }
    void TearDown() override {
        // This takes down the journal, the loader and the levels below it, after which no channel
        // may have a listener left.
        frames.scene.Clear();
        EXPECT_EQ(engine::ChannelBase::TotalListenerCount(), 0u) << "a subscription outlived its component";
    }

    Player& player() { return profile.ConcretePlayer(); }
    // Looks only below the loader, where level copies are placed. A replaced copy stays there
    // until the frame ends, so a test that prepares twice runs a frame before it counts.
    std::vector<LevelController*> levelsInScene() const {
        return loader->gameObject().GetComponentsInChildren<LevelController>(true);
    }

    testing_support::FrameLoop frames;
    // Declared before storage and so destroyed after it, which keeps the reference held by the
    // level templates valid.
    DependencyContainer state;
    PlayerStorage profile;
    GameStorage storage;
    RaiseJournal* journal = nullptr;
    EnviromentController* loader = nullptr;
};

TEST_F(LevelLoadingTest, CreationPublishesTheMenuCameraAnchors) {
    // Nothing has been raised yet, so activating the loader is enough to publish the anchors. The
    // addresses are compared, not the positions.
    EXPECT_EQ(state.MainMenuCameraPosition.get(), loader->mainCameraTransfrom.get());
    EXPECT_EQ(state.StoreMenuCameraPosition.get(), loader->storeCameraTransfrom.get());
    EXPECT_EQ(state.FinishCameraPosition, nullptr) << "no level yet";
}

TEST_F(LevelLoadingTest, FirstPreparationPlacesOneCopyAtTheOffsetAndRaisesInOrder) {
    // The profile is untouched here, so this also shows that a new player begins at the first
    // level of First.
    EnviromentController::PrepareLevelAction.Raise();

    const std::vector<LevelController*> levels = levelsInScene();
    ASSERT_EQ(levels.size(), 1u);
    LevelController& level = *levels.front();
    EXPECT_EQ(loader->currencyLevel.get(), &level);
    EXPECT_EQ(level.gameObject().name(), "First-0");
    EXPECT_EQ(level.transform().parent(), &loader->transform());
    // The loader stands at the origin, so the copy's world position is the offset itself.
    EXPECT_EQ(level.transform().position(), Vector3(0, 0, 30));
    // The run state has to refer to the anchors of the copy in the scene, since the level finish
    // uses the placed positions.
    EXPECT_EQ(state.FinishCameraPosition.get(), level.finishCameraPosition.get());
    EXPECT_EQ(state.PlayerFinishPoint.get(), level.finishPlayerPoint.get());

    // The body is hidden and the panels are cleared before the camera moves, and the main panel
    // follows. The rider comes last, at the spawn point's -2 plus the level's 30, which gives 28.
    const std::vector<std::string> expected = {
        "HidePlayerBody",   "ShowAlone None",       "CameraPose 0,3,40 10,180,0",   "ShowAlone Main",
        "EffectShowPlayer", "BodyAt BodyMenuPoint", "RiderAt First-0/Spawn 0,0,28",
    };
    EXPECT_EQ(journal->lines, expected);
}

TEST_F(LevelLoadingTest, TwoPreparationsLeaveOneLevelAndItsAnchors) {
    EnviromentController::PrepareLevelAction.Raise();
    LevelController* first = loader->currencyLevel.get();
    // A Ref becomes null when its target is destroyed, and the check after the frame relies on
    // that. The plain pointer above is good only for comparing addresses.
    engine::Ref<Transform> firstAnchor = first->finishCameraPosition;
    player().SetPlayerCurrentMission(1);
    EnviromentController::PrepareLevelAction.Raise();

    // The old copy lasts until the end of the frame; the run state already refers to the new one.
    LevelController* second = loader->currencyLevel.get();
    ASSERT_NE(second, nullptr);
    // Both copies still exist at this point, so different addresses prove that a new level was
    // made. After the frame the old address could be used again.
    EXPECT_NE(second, first);
    EXPECT_EQ(state.FinishCameraPosition.get(), second->finishCameraPosition.get());
    EXPECT_EQ(state.PlayerFinishPoint.get(), second->finishPlayerPoint.get());
    frames.Run(1, 1.0f / 60.0f);

    const std::vector<LevelController*> levels = levelsInScene();
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels.front(), second);
    EXPECT_EQ(second->gameObject().name(), "First-1");
    EXPECT_EQ(firstAnchor, nullptr) << "the old level's anchors went with it";
    EXPECT_EQ(state.FinishCameraPosition.get(), second->finishCameraPosition.get());

    // Only the level in the scene answers a level start.
    journal->lines.clear();
    // Raising the static channel is enough, as this scene holds no GameManager. Had the old copy
    // stayed subscribed, lines with "First-0" would be in the journal too.
    GameManager::LevelStartAction.Raise();
    const std::vector<std::string> expected = {"Points First-1/Spawn First-1/Finish",
                                               "RiderAt First-1/Spawn 0,0,28", "Tutorial true"};
    EXPECT_EQ(journal->lines, expected);
}

TEST_F(LevelLoadingTest, PreparationAfterAWorldsLastLevelPlacesTheNextWorldsFirstLevel) {
    struct Case {
        World world;
        int mission;
        const char* level;
        World nextWorld;
    };
    // Each mission equals the number of levels in its world, so it lies just one past the last
    // index.
    const Case cases[] = {
        {World::First, 2, "Second-0", World::Second},
        {World::Second, 1, "Third-0", World::Third},
        {World::Third, 1, "First-0", World::First},
    };
    for (const Case& c : cases) {
        // World and mission are set for each row, so a row does not depend on where the one before
        // it left the profile. The scene is kept, so each preparation also replaces a level.
        player().SetPlayerWorld(c.world);
        player().SetPlayerCurrentMission(c.mission);
        EnviromentController::PrepareLevelAction.Raise();
        // The level of the previous row is removed at the end of this frame; counted earlier,
        // there would be two.
        frames.Run(1, 1.0f / 60.0f);
        ASSERT_EQ(levelsInScene().size(), 1u) << c.level;
        EXPECT_EQ(loader->currencyLevel->gameObject().name(), c.level);
        EXPECT_EQ(player().PlayerWorld(), c.nextWorld);
        EXPECT_EQ(player().PlayerCurrentMission(), 0);
        // Placing the rider is the last step, so the final line names the new level's spawn point,
        // again at -2 + 30 = 28.
        EXPECT_EQ(journal->lines.back(), std::string("RiderAt ") + c.level + "/Spawn 0,0,28");
    }
}

TEST_F(LevelLoadingTest, TheLevelObjectRegistersItsWallsWhenCreated) {
    // Mission 1 selects "First-1", the one template built with walls.
    player().SetPlayerCurrentMission(1);
    EnviromentController::PrepareLevelAction.Raise();
    // No frame is run in this test, so the walls have to be registered by the time the raise
    // returns.
    const LevelController& level = *loader->currencyLevel;
    // Hierarchy order: the "Walls" group (walls 1 and 2) comes before wall 0, made after it under the root.
    ASSERT_EQ(level.destructionBarriers.size(), 3u);
    EXPECT_EQ(level.destructionBarriers[0]->name(), "First-1/Wall1");
    EXPECT_EQ(level.destructionBarriers[1]->name(), "First-1/Wall2");
    EXPECT_EQ(level.destructionBarriers[2]->name(), "First-1/Wall0");
}

TEST_F(LevelLoadingTest, AWorldWithoutLevelsLeavesTheSceneWithoutALevelAndSaysSo) {
    storage.levelsSecondWorld.clear();
    // Mission 2 is past First's two levels, so the lookup moves on to Second, which was just
    // emptied.
    player().SetPlayerCurrentMission(2);
    engine::LogCapture log;
    EnviromentController::PrepareLevelAction.Raise();
    EXPECT_EQ(loader->currencyLevel, nullptr);
    EXPECT_TRUE(levelsInScene().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "World Second has no level"));
    // A full preparation ends with a "RiderAt" line after this one. Here the earlier steps still
    // run and only the placing of the rider is left out.
    EXPECT_EQ(journal->lines.back(), "BodyAt BodyMenuPoint") << "no spawn point to place the rider at";
}

}  // namespace
