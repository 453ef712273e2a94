/*
 * Drives the board controller through its static channels and watches the model it shows over
 * simulated frames. On a raise the controller takes the current player's board from the store,
 * builds it from a counting prefab and dissolves it in; on a change, a model already shown
 * dissolves out first. The tests step time by hand and read the dissolve amount, where 1 is
 * invisible and 0 fully visible.
 */
#include "game/gameplay/ZedavavoController.h"

#include <gtest/gtest.h>

#include "engine/core/Channel.h"
#include "engine/math/Euler.h"
#include "engine/render/Material.h"
#include "game/core/StoreStorage.h"
#include "game/profile/PlayerStorage.h"
#include "tests/support/FrameLoop.h"

using engine::Vector3;
using game::BoardType;
using game::ZedavavoController;
using game::ZedavavoObject;

namespace {

// A board model of two renderers and a trail, counting how many were built.
engine::Prefab BoardPrefab(const char* name, int& built) {
    // The counter is captured by reference, so it must be alive whenever the prefab is built; the
    // name is captured as a pointer, which suits the string literals passed here.
    return engine::Prefab(
        name, [name, &built](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
            ++built;
            engine::GameObject& root = scene.CreateGameObject(name, parent);
            auto& object = root.AddComponent<ZedavavoObject>();
            for (int i = 0; i < 2; ++i) {
                engine::GameObject& part = scene.CreateGameObject("Part", &root.transform());
                object.boardRenderrers.push_back(&part.AddComponent<engine::MeshRenderer>());
            }
            auto& trail = root.AddComponent<engine::TrailRenderer>();
            // Off at first, so a trail found enabled later was switched on by the controller.
            trail.SetEnabled(false);
            object.trails.push_back(&trail);
            return root;
        });
}

class BoardSwitch : public ::testing::Test {
  protected:
    BoardSwitch() {
        store.SetBoards({game::Board(BoardType::First, {}, BoardPrefab("BoardA", builtA)),
                         game::Board(BoardType::Second, {}, BoardPrefab("BoardB", builtB))});
        engine::GameObject& holder = f.scene.CreateGameObject("BoardHolder");
        holder.transform().SetEulerAngles(Vector3(0.0f, 0.0f, 70.0f));  // the rider rolled
        holder.transform().SetPosition(Vector3(0.0f, -2.0f, -10.0f));
        // Inactive while the two storages are assigned, so the controller has them when it is
        // activated.
        holder.SetActive(false);
        controller = &holder.AddComponent<ZedavavoController>();
        controller->storeStorageSO = &store;
        controller->playerStorageSO = &players;
        holder.SetActive(true);
    }
    ~BoardSwitch() override {
        // The scene is emptied first, taking the controller with it; the count then shows that no
        // channel still has a listener that would reach into the next test.
        f.scene.Clear();
        EXPECT_EQ(engine::ChannelBase::TotalListenerCount(), 0u);
    }

    ZedavavoObject* Shown() const { return controller->boardBodyObject.get(); }
    static float Dissolve(const ZedavavoObject& o, int i) {
        return o.BoardRenderrers()[static_cast<std::size_t>(i)]->material().GetFloat("_DissolveAmount");
    }
    // Turns seconds into whole frames of 0.02 s. Adding 0.5 rounds to the nearest, so 0.26 s gives
    // 13 frames even if the division lands slightly below 13.
    void Seconds(float s) { f.Run(static_cast<int>(s / 0.02f + 0.5f), 0.02f); }

    testing_support::FrameLoop f;
    game::StoreStorage store;
    game::PlayerStorage players;
    ZedavavoController* controller = nullptr;
    int builtA = 0, builtB = 0;
};

}  // namespace

TEST_F(BoardSwitch, TheFirstShowOnlyDissolvesInAndStandsStraightWhateverTheParent) {
    ZedavavoController::ChangedBoardAction.Raise();
    ZedavavoObject* shown = Shown();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(builtA, 1);
    EXPECT_EQ(shown->transform().parent(), &controller->transform());
    EXPECT_EQ(shown->transform().localPosition(), Vector3(0.0f));
    // Compares the world rotation, not the local one: the holder is rolled by 70 degrees, so a
    // model that simply inherited its rotation would be 70 degrees off.
    EXPECT_LT(engine::AngleBetween(shown->transform().rotation(), engine::kIdentityRotation), 0.01f);
    EXPECT_FLOAT_EQ(Dissolve(*shown, 0), 1.0f);  // starts invisible
    EXPECT_TRUE(shown->Trails()[0]->enabled());
    Seconds(0.26f);
    EXPECT_GT(Dissolve(*shown, 1), 0.0f);
    EXPECT_LT(Dissolve(*shown, 1), 0.5f);
    Seconds(0.26f);
    EXPECT_FLOAT_EQ(Dissolve(*shown, 0), 0.0f);
    EXPECT_FLOAT_EQ(Dissolve(*shown, 1), 0.0f);
}

TEST_F(BoardSwitch, AChangeDissolvesOutDestroysAndShowsAFreshInstanceEvenOfTheSameBoard) {
    for (BoardType next : {BoardType::First, BoardType::Second}) {
        SCOPED_TRACE(ToString(next));
        ZedavavoController::ChangedBoardAction.Raise();
        Seconds(0.6f);
        engine::Ref<ZedavavoObject> old(Shown());
        players.ConcretePlayer().SetCurrencyBoard(next);
        ZedavavoController::ChangedBoardAction.Raise();
        Seconds(0.3f);
        ASSERT_TRUE(old);
        EXPECT_GT(Dissolve(*old, 0), 0.3f);
        EXPECT_EQ(Shown(), old.get());
        Seconds(0.22f);  // 0.5 s out: the old one is gone, a new one dissolves in
        EXPECT_FALSE(old);
        ASSERT_NE(Shown(), nullptr);
        EXPECT_EQ(Shown()->gameObject().name(), next == BoardType::First ? "BoardA" : "BoardB");
        EXPECT_GT(Dissolve(*Shown(), 0), 0.5f);
        Seconds(0.5f);
        EXPECT_FLOAT_EQ(Dissolve(*Shown(), 0), 0.0f);
        // Back to First with nothing shown, so the next turn starts like the first one. Over both
        // turns BoardA is built twice, then once, and BoardB once.
        players.ConcretePlayer().SetCurrencyBoard(BoardType::First);
        f.scene.Destroy(Shown()->gameObject());
        f.Run(1, 0.02f);
    }
    EXPECT_EQ(builtA, 3);
    EXPECT_EQ(builtB, 1);
}

TEST_F(BoardSwitch, AfterAWinTheModelIsHiddenAndTheNextChangeBringsItBack) {
    ZedavavoController::ChangedBoardAction.Raise();
    Seconds(0.6f);
    // The trail goes off at once, before a frame has run, while the model needs its 0.5 s to
    // dissolve.
    ZedavavoController::HideBoardAtion.Raise();
    ZedavavoObject* hidden = Shown();
    EXPECT_FALSE(hidden->Trails()[0]->enabled());
    Seconds(0.52f);
    EXPECT_FLOAT_EQ(Dissolve(*hidden, 0), 1.0f);
    EXPECT_EQ(Shown(), hidden);  // stays in the scene
    ZedavavoController::ChangedBoardAction.Raise();
    // Long enough for 0.5 s out and 0.5 s in, one after the other, with two frames to spare.
    Seconds(1.04f);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_NE(Shown(), hidden);
    EXPECT_FLOAT_EQ(Dissolve(*Shown(), 0), 0.0f);
    EXPECT_TRUE(Shown()->Trails()[0]->enabled());
}

TEST_F(BoardSwitch, ABoardTheCatalogueLacksShowsNothingAndKeepsTheShownModel) {
    ZedavavoController::HideBoardAtion.Raise();  // nothing shown: nothing happens
    EXPECT_EQ(Shown(), nullptr);
    // The store holds only First and Second, so a lookup of Fifth finds nothing.
    players.ConcretePlayer().SetCurrencyBoard(BoardType::Fifth);
    ZedavavoController::ChangedBoardAction.Raise();
    EXPECT_EQ(Shown(), nullptr);
    players.ConcretePlayer().SetCurrencyBoard(BoardType::First);
    ZedavavoController::ChangedBoardAction.Raise();
    Seconds(0.6f);
    ZedavavoObject* shown = Shown();
    players.ConcretePlayer().SetCurrencyBoard(BoardType::Fifth);
    ZedavavoController::ShowBoardAction.Raise();
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(builtA, 1);
}
