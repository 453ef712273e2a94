// What the builders make of each kind of level object: where it goes, its tag, its collider, its look.

#include "content/levels/LevelBuilder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/levels/LevelPlacement.h"
#include "engine/math/Euler.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/DependencyContainer.h"
#include "game/core/LevelController.h"
#include "game/core/Tags.h"
#include "tests/content/levels/FreeArc.h"
#include "tests/support/FrameLoop.h"

namespace {

using content::LevelData;
using engine::GameObject;
using engine::Vector3;

// The base level that the tests extend: one partly coloured tube segment, a spawn point and a
// finish, with no obstacles or pickups, so what a test adds is the first of its kind. Depth grows
// toward -z: the spawn at depth 3 ends up at z = -3. The one-colour palette leaves a single
// possible answer wherever a palette colour is expected.
LevelData SmallLevel() {
    LevelData level;
    level.name = "Test/01";
    content::TubeSegmentData segment;
    segment.length = 200.0f;
    segment.palette = {{0.1f, 0.9f, 1.0f, 1.0f}};
    segment.defaultColor = {0.1f, 0.05f, 0.2f, 1.0f};
    segment.fullColored = false;
    segment.materialIndex = 1;
    level.tube = {segment};
    level.spawn = {3.0f, 30.0f};
    level.finish = {150.0f, 4.0f};
    level.finishCamera = {{0, -2, -180}, {10, 180, 0}};
    level.finishPlayer = {{0, -5, -175}, {0, 180, 0}};
    return level;
}

// Each test describes a level as data, builds it through the same template path the game uses, and
// inspects the resulting objects by name. No frames are run, so the checks see the level as it
// stands right after instantiation.
class LevelBuilderTest : public ::testing::Test {
  protected:
    void SetUp() override { assets.dependencyContainer = &state; }
    // The template gets its own copy of the data, so a test may change its LevelData and build
    // again without touching the earlier level. Earlier builds stay in the scene, so look things
    // up from the returned root and not from the scene.
    GameObject& Build(const LevelData& level) {
        return frames.scene.Instantiate(
            content::MakeLevelTemplate(std::make_shared<const LevelData>(level), assets));
    }
    static GameObject& Child(const GameObject& root, const char* name) {
        engine::Transform* t = root.transform().Find(name);
        // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
        // function that returns a reference. The name must therefore be one the level really has.
        EXPECT_NE(t, nullptr) << name;
        return t->gameObject();
    }

    testing_support::FrameLoop frames;
    game::DependencyContainer state;
    content::SceneAssets assets;
};

TEST_F(LevelBuilderTest, TheLevelRootCarriesTheLevelObjectWithItsAnchors) {
    GameObject& root = Build(SmallLevel());
    EXPECT_EQ(root.name(), "Level Test/01");
    const auto* level = root.GetComponent<game::LevelController>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->dependencyContainerSO, &state);
    EXPECT_EQ(level->playerSpawnPoint->position(), Vector3(0, 0, -3));
    // Rotations are compared by the angle between them, with a small tolerance, because rounding
    // makes an exact comparison of quaternions unreliable.
    EXPECT_NEAR(engine::AngleBetween(level->playerSpawnPoint->rotation(), content::TubeRoll(30.0f)), 0.0f,
                1e-3f);
    EXPECT_EQ(level->finishTrigger->gameObject().tag(), game::Tags::Finish);
    // The finish starts at depth 150 and is 4 long, so its middle is at 150 + 4 / 2 = 152.
    EXPECT_EQ(level->finishTrigger->position(), Vector3(0, 0, -152)) << "the trigger's middle";
    const auto* finish = level->finishTrigger->GetComponent<engine::BoxCollider>();
    ASSERT_NE(finish, nullptr);
    EXPECT_TRUE(finish->isTrigger());
    EXPECT_EQ(finish->size(), Vector3(12, 12, 4)) << "across the whole tube";
    EXPECT_EQ(level->finishCameraPosition->position(), Vector3(0, -2, -180));
    EXPECT_EQ(level->finishPlayerPoint->position(), Vector3(0, -5, -175));
}

TEST_F(LevelBuilderTest, APartlyColouredTubeShowsThePaletteOnItsOneMaterial) {
    LevelData data = SmallLevel();
    GameObject& root = Build(data);
    const auto* tube = Child(root, "TubeSegment").GetComponent<engine::MeshRenderer>();
    ASSERT_NE(tube, nullptr);
    ASSERT_EQ(tube->sharedMaterials().size(), 2u);
    EXPECT_EQ(tube->mesh->subMeshCount(), 2);
    // With materialIndex 1, slot 1 takes the palette colour and slot 0 keeps the default colour.
    EXPECT_EQ(tube->sharedMaterials()[0]->color(), data.tube[0].defaultColor);
    EXPECT_EQ(tube->sharedMaterials()[1]->color(), data.tube[0].palette[0]);
    // The segment is 200 long and begins at depth 0, so its centre lies at z = -100.
    EXPECT_EQ(Child(root, "TubeSegment").transform().position(), Vector3(0, 0, -100));

    // Full colouring overrides materialIndex: every slot, including the one that showed the
    // default colour above, must now take the palette colour.
    data.tube[0].fullColored = true;
    const auto* full = Child(Build(data), "TubeSegment").GetComponent<engine::MeshRenderer>();
    for (const auto& material : full->sharedMaterials())
        EXPECT_EQ(material->color(), data.tube[0].palette[0]);
}

// Probes each shape from the rider's point of view, asking whether the board would touch a part at
// a given angle, so the test does not depend on how many boxes a shape is made of.
TEST_F(LevelBuilderTest, EachObstacleShapeBlocksWhereItStandsAndLeavesItsGap) {
    struct Case {
        content::ObstacleShape shape;
        float angle;
        std::vector<float> blocked;  // angles around the tube the rider cannot pass at
        std::vector<float> free;
        // The ideal gap between neighbouring arms, or the ring's opening. The real free arc is
        // smaller, because the arms have thickness and the board is tested as a box 1 unit wide;
        // the 25 degrees allow for that.
        float widestFree;  // degrees, within 25 below
    };
    // Angles are absolute, so each row includes the obstacle's own turn. Blades at 10 block 10,
    // 130 and 250, a third of a turn apart, and are free halfway between, at 70, 190 and 310. The
    // ring is the reverse: its angle of -30 marks the middle of the opening, and the blocked
    // samples lie 90 and 180 degrees away from it.
    const Case cases[] = {
        {content::ObstacleShape::Bar, 20.0f, {20, 200}, {110, 290}, 180},
        {content::ObstacleShape::Cross, 0.0f, {0, 90, 180, 270}, {45, 135, 225, 315}, 90},
        {content::ObstacleShape::Blades, 10.0f, {10, 130, 250}, {70, 190, 310}, 120},
        {content::ObstacleShape::Ring, -30.0f, {150, 60, -120}, {-30}, 80},
    };
    for (const Case& c : cases) {
        LevelData data = SmallLevel();
        content::ObstacleData obstacle;
        obstacle.shape = c.shape;
        obstacle.depth = 50.0f;
        obstacle.angle = c.angle;
        // Given to every shape, but only the ring's expected arc of 80 follows from it; the others
        // follow from the spacing of their arms.
        obstacle.gap = 80.0f;
        data.obstacles = {obstacle};
        GameObject& built = Child(Build(data), "Obstacle");
        EXPECT_EQ(built.transform().localPosition(), Vector3(0, 0, -50));
        for (GameObject* part : std::vector<GameObject*>{&built.transform().GetChild(0)->gameObject()}) {
            EXPECT_EQ(part->tag(), game::Tags::Barrier);
            EXPECT_TRUE(part->GetComponent<engine::BoxCollider>()->isTrigger());
        }
        // A scoped enum has no stream output, so its number is printed in the failure messages.
        const int shape = static_cast<int>(c.shape);
        for (float a : c.blocked) EXPECT_TRUE(testing_support::IsBlocked(built, a)) << shape << " at " << a;
        for (float a : c.free) EXPECT_FALSE(testing_support::IsBlocked(built, a)) << shape << " at " << a;
        const float widest = testing_support::WidestFreeArc(built);
        // Two-sided on purpose: a wider arc means a missing or thin part, a narrower one means the
        // shape closes its gap. For the ring the result must lie between 55 and 80 degrees.
        EXPECT_LE(widest, c.widestFree) << shape;
        EXPECT_GE(widest, c.widestFree - 25.0f) << shape;
    }
}

TEST_F(LevelBuilderTest, WallsCoinsTriggersAndDecorationsSitWhereTheFileSays) {
    LevelData data = SmallLevel();
    data.walls = {{40.0f, 90.0f, 6.0f, 3.0f}};
    data.coins = {{content::CoinKind::Single, 20.0f, -90.0f, 1, 0.0f, 0.0f}};
    data.reactions = {{60.0f}};
    content::NeonStripData neon;
    neon.depth = 70.0f;
    neon.lamps = 3;
    data.neons = {neon};
    data.decorations = {{content::DecorationKind::Pipe, 80.0f, 180.0f, 4.0f, 0.3f, {1, 0, 0, 1}}};
    GameObject& root = Build(data);

    GameObject& wall = Child(Child(root, "DestructionBarrier"), "Panel");
    EXPECT_EQ(wall.tag(), game::Tags::DestructionBarrier);
    // Angle 90 turns the bottom of the tube toward +x; the panel spans 3 to 6 from the axis.
    const Vector3 w = wall.transform().position();
    // The middle of a panel that spans 3 to 6 is 4.5 from the axis, all of it along x at this
    // angle.
    EXPECT_NEAR(w.x, 4.5f, 1e-4f);
    EXPECT_NEAR(w.y, 0.0f, 1e-4f);
    EXPECT_EQ(wall.GetComponent<engine::BoxCollider>()->size(), Vector3(6, 3, 0.5f));
    EXPECT_EQ(root.GetComponent<game::LevelController>()->destructionBarriers.size(), 1u);

    GameObject& coin = Child(root, "Coin");
    const Vector3 c = coin.transform().localPosition();
    // Angle -90 is the opposite side from the wall's 90, so x is negative, and the coin lies at
    // the radius the rider travels on.
    EXPECT_NEAR(c.x, -content::kRideRadius, 1e-4f);
    EXPECT_NEAR(c.z, -20.0f, 1e-4f);
    EXPECT_FLOAT_EQ(coin.GetComponent<engine::SphereCollider>()->radius(), 0.6f);
    EXPECT_NE(Child(coin, "CoinBody").GetComponent<engine::MeshRenderer>(), nullptr);

    GameObject& reaction = Child(root, "ReactionTrigger");
    EXPECT_EQ(reaction.GetComponent<engine::BoxCollider>()->size(), Vector3(12, 12, 1));
    EXPECT_TRUE(reaction.GetComponent<engine::BoxCollider>()->isTrigger());

    GameObject& strip = Child(root, "NeonStrip");
    ASSERT_EQ(strip.transform().childCount(), 3);
    // The third lamp sits 2.4 beyond the strip's depth of 70, which fits a first lamp at that
    // depth and steps of 1.2.
    EXPECT_NEAR(strip.transform().GetChild(2)->position().z, -70.0f - 2.4f, 1e-4f);
    auto* lamp0 = strip.transform().GetChild(0)->GetComponent<engine::MeshRenderer>();
    auto* lamp1 = strip.transform().GetChild(1)->GetComponent<engine::MeshRenderer>();
    // The addresses are compared because a shared material would make every lamp change colour
    // together, and the strip could not light its lamps one after another.
    EXPECT_NE(&lamp0->material(), &lamp1->material()) << "each lamp its own material";
    EXPECT_EQ(lamp0->material().color(), neon.colorDisable);

    GameObject& pipe = Child(root, "Pipe");
    EXPECT_EQ(pipe.GetComponent<engine::BoxCollider>(), nullptr) << "decorations do not collide";
    EXPECT_NEAR(pipe.transform().localPosition().y, 6.0f - 0.35f, 1e-4f)
        << "angle 180 is the top of the tube";
    // The depth of 80 is where the pipe begins; at 4 long, its centre is at 80 + 4 / 2 = 82.
    EXPECT_NEAR(pipe.transform().localPosition().z, -82.0f, 1e-4f);
}

}  // namespace
