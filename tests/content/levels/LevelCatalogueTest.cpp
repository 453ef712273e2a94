// The shipped levels: every one reads, builds into a level a rider can ride through, and a folder of level
// files that is wrong in any way refuses the whole set with one message.

#include "content/levels/LevelCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "content/levels/LevelPlacement.h"
#include "content/levels/LevelReader.h"
#include "content/rider/RiderTuning.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/DependencyContainer.h"
#include "game/core/LevelController.h"
#include "game/core/Tags.h"
#include "game/gameplay/CoinObject.h"
#include "tests/content/levels/FreeArc.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/TempDirectory.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The cruising speed the levels are timed for: the rider's.
constexpr float kCruiseSpeed = content::tuning::kCruiseSpeed;

// Searches by transform because every game object has one, so the root itself can match as well as
// anything below it. The pointers belong to the scene and are valid only until the level is
// destroyed.
std::vector<GameObject*> Tagged(const GameObject& root, std::string_view tag) {
    std::vector<GameObject*> found;
    for (engine::Transform* t : root.GetComponentsInChildren<engine::Transform>(true))
        if (t->gameObject().CompareTag(tag)) found.push_back(&t->gameObject());
    return found;
}

// The mesh drawn for a box collider has the collider's size.
void ExpectMeshMatchesBox(const engine::BoxCollider& box) {
    const auto* renderer = box.GetComponent<engine::MeshRenderer>();
    // A failed ASSERT leaves only this helper, and the calling test carries on with its next
    // object.
    ASSERT_NE(renderer, nullptr) << box.gameObject().name();
    // Extents are half sizes, so a mesh with extents of 2 on an axis is drawn 4 wide there.
    const Vector3 drawn = renderer->mesh->bounds().extents * 2.0f;
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(drawn[i], box.size()[i], 0.01f) << box.gameObject().name() << " axis " << i;
}

class LevelCatalogueTest : public ::testing::Test {
  protected:
    // The assets only point at the state, so this must be set before any level is loaded. The
    // first test later reads the finish camera position back from the state.
    void SetUp() override { assets.dependencyContainer = &state; }
    testing_support::FrameLoop frames;
    game::DependencyContainer state;
    content::SceneAssets assets;
    game::GameStorage storage;
};

// Loads the set once, then reads each file a second time on its own, so that the objects built can
// be counted against the data they came from.
TEST_F(LevelCatalogueTest, EveryShippedLevelLoadsAndBuildsARideableLevel) {
    const std::optional<std::string> error = content::LoadGameLevels(storage, assets);
    ASSERT_FALSE(error) << *error;
    // A world's last win fills the board-progress bar: the worlds hold 10, 12 and 14 levels.
    const std::pair<game::World, std::size_t> worlds[] = {
        {game::World::First, 10}, {game::World::Second, 12}, {game::World::Third, 14}};
    for (const auto& [world, count] : worlds) {
        const std::vector<game::Level>& levels = *storage.GetLevelsFromWorld(world);
        ASSERT_EQ(levels.size(), count) << game::ToString(world);
        for (std::size_t i = 0; i < levels.size(); ++i) {
            // File numbers start at 1 and are padded to two digits: index 8 gives 09.json and
            // index 9 gives 10.json. The stored order must therefore be the order of the file
            // numbers.
            const std::string file = content::LevelDirectory() + "/" + std::string(game::ToString(world)) +
                                     "/" + (i < 9 ? "0" : "") + std::to_string(i + 1) + ".json";
            const content::LevelReadResult read = content::ReadLevelFile(file);
            ASSERT_TRUE(read.level) << read.error;
            const content::LevelData& data = *read.level;
            SCOPED_TRACE(file);

            GameObject& root = frames.scene.Instantiate(levels[i].controller);
            const auto* level = root.GetComponent<game::LevelController>();
            ASSERT_NE(level, nullptr);
            ASSERT_TRUE(level->playerSpawnPoint && level->finishTrigger && level->finishCameraPosition &&
                        level->finishPlayerPoint);
            // One state serves all the levels in turn, so each new level has to replace the camera
            // position left by the one before.
            EXPECT_EQ(state.FinishCameraPosition.get(), level->finishCameraPosition.get());

            // 25 to 45 seconds of riding at the cruising speed from the spawn point to the finish.
            const float ride =
                (level->playerSpawnPoint->position().z - level->finishTrigger->position().z) / kCruiseSpeed;
            // Riding goes towards negative z, so spawn minus finish is positive. Both limits
            // depend on the cruising speed: changing that tuning value can fail levels whose files
            // are unchanged.
            EXPECT_GE(ride, 25.0f);
            EXPECT_LE(ride, 45.0f);

            const std::vector<GameObject*> finish = Tagged(root, game::Tags::Finish);
            ASSERT_EQ(finish.size(), 1u);
            const auto* finishBox = finish[0]->GetComponent<engine::BoxCollider>();
            ASSERT_NE(finishBox, nullptr);
            EXPECT_TRUE(finishBox->isTrigger());
            // Twice the ride radius is the full width of the circle the board rides on, so a
            // narrower trigger could be passed at the side.
            EXPECT_GE(finishBox->size().x, 2.0f * content::kRideRadius) << "the finish spans the whole tube";

            const std::vector<GameObject*> barriers = Tagged(root, game::Tags::Barrier);
            EXPECT_FALSE(barriers.empty()) << "obstacles present";
            for (GameObject* part : barriers) {
                const auto* box = part->GetComponent<engine::BoxCollider>();
                ASSERT_NE(box, nullptr);
                EXPECT_TRUE(box->isTrigger());
                ExpectMeshMatchesBox(*box);
            }
            const std::vector<GameObject*> walls = Tagged(root, game::Tags::DestructionBarrier);
            // The same number must come out three ways: tagged objects, walls in the file and
            // walls listed in the controller.
            EXPECT_EQ(walls.size(), data.walls.size());
            EXPECT_EQ(level->destructionBarriers.size(), walls.size());
            for (GameObject* wall : walls) ExpectMeshMatchesBox(*wall->GetComponent<engine::BoxCollider>());

            int coins = 0;
            for (game::CoinObject* pickup : root.GetComponentsInChildren<game::CoinObject>(true)) {
                const auto* coin = pickup->GetComponent<engine::SphereCollider>();
                ASSERT_NE(coin, nullptr);
                EXPECT_TRUE(coin->isTrigger());
                const Vector3 p = coin->transform().localPosition();
                // The distance from the tube's axis is taken across x and y only, as z is the
                // depth: a coin at (3, 4) would lie at radius 5. The tolerance absorbs float
                // rounding.
                EXPECT_NEAR(std::hypot(p.x, p.y), content::kRideRadius, 1e-3f)
                    << "coins lie on the rider's path";
                ++coins;
            }
            EXPECT_EQ(static_cast<std::size_t>(coins), data.CoinPlacements().size());
            EXPECT_GT(coins, 0);

            // A safe line: at every obstacle, as it stands, an arc the rider fits through.
            for (engine::Transform* child : root.transform().children()) {
                // Obstacles are picked by this exact name among the root's direct children, so it
                // must stay the same as the name the level builder gives them.
                if (child->gameObject().name() != "Obstacle") continue;
                // The arc is counted in whole degrees, one sample each: free from 350 through 29
                // is 10 + 30 = 40 and just passes.
                EXPECT_GE(testing_support::WidestFreeArc(child->gameObject()), 40.0f)
                    << "obstacle at depth " << -child->localPosition().z;
            }
            // Leaves the scene empty for the next level. The pointers gathered above end here, so
            // this comes after the last check.
            frames.scene.DestroyImmediate(root);
        }
    }
}

// An output stream does not create folders, so the world's folder is made first. The temporary
// stream closes at the end of its statement, so the text is written out before the loader runs.
void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

TEST_F(LevelCatalogueTest, AWrongFolderOfLevelsRefusesTheWholeSetWithOneMessage) {
    // A shipped level serves as the valid file, so each case differs from a valid set only by the
    // fault it shows.
    const std::string good = [] {
        std::ifstream in(content::LevelDirectory() + "/First/01.json");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    // An unreadable file would give empty text here, and the cases would then fail for the wrong
    // reason.
    ASSERT_FALSE(good.empty());
    struct Case {
        const char* shows;
        std::vector<std::pair<std::string, std::string>> files;
        const char* message;  // after the directory
    };
    const Case cases[] = {
        {"a world missing",
         {{"First/01.json", good}, {"Second/01.json", good}},
         "/Third: expected a folder of level files, found No such file or directory"},
        {"a world without levels",
         {{"First/01.json", good}, {"Second/notes.txt", "x"}, {"Third/01.json", good}},
         "/Second: expected at least one level file (01.json), found none"},
        {"a gap in the numbers",
         {{"First/01.json", good},
          {"First/03.json", good},
          {"Second/01.json", good},
          {"Third/01.json", good}},
         "/First/02.json: expected the level after 01.json (levels are numbered without gaps), found 03.json "
         "next"},
        {"a bad level",
         {{"First/01.json", good}, {"Second/01.json", good}, {"Third/01.json", "{}"}},
         "/Third/01.json at \"/title\": expected a text of 1 to 60 characters, found nothing"},
    };
    for (const Case& c : cases) {
        testing_support::TempDirectory directory;
        for (const auto& [name, text] : c.files) Write(directory / name, text);
        game::GameStorage kept;
        // One placeholder level goes in beforehand, so that both clearing the list (0) and adding
        // to it (2) would fail the size check below.
        kept.levelsFirstWorld.push_back({});
        const std::optional<std::string> error =
            content::LoadGameLevels(kept, assets, directory.path().string());
        ASSERT_TRUE(error) << c.shows;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix. More text may follow the expected message.
        EXPECT_EQ(error->rfind(directory.path().string() + c.message, 0), 0u) << c.shows << ": " << *error;
        EXPECT_EQ(kept.levelsFirstWorld.size(), 1u) << c.shows << ": the lists are left as they were";
        EXPECT_TRUE(kept.levelsThirdWorld.empty()) << c.shows;
    }
}

}  // namespace
