/*
 * Sends a moving body through a reaction trigger and checks that it answers only to the exact tag
 * "Player" while a run is on.
 */
#include <gtest/gtest.h>

#include "game/gameplay/ReactionTrigger.h"
#include "tests/game/gameplay/GameplayScene.h"

using ReactionTriggerTest = gameplay_test::GameplayScene;

TEST_F(ReactionTriggerTest, AReactionTriggerReactsToTheRiderOnlyDuringARun) {
    struct Case {
        const char* name;
        bool inGame;
        const char* tag;
        gameplay_test::Journal expected;
    };
    const Case cases[] = {
        {"the rider in a run", true, "Player", {"vibrate 30", "reaction"}},
        {"the rider outside a run", false, "Player", {}},
        {"another tag in a run", true, "Barrier", {}},
        {"a tag in the wrong case", true, "player", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        run.InGame = c.inGame;
        engine::GameObject& point = TriggerBox("Reaction", "Untagged", {0, 0, 10}, {12, 12, 1});
        point.AddComponent<game::ReactionTrigger>().dependencyContainerSO = &run;
        engine::GameObject& rider = Rider({0, 0, 5}, {0, 0, 25});
        rider.SetTag(c.tag);
        Frames(20);  // 0.4 s at 25 u/s: through the trigger
        // The trigger ends at z = 10.5, so the rider has passed right through it and an empty
        // journal is not a miss.
        EXPECT_GT(rider.transform().position().z, 11.0f);
        EXPECT_EQ(journal, c.expected);
        // Both objects go before the next case, or their contacts could write into its journal.
        scene.DestroyImmediate(point);
        scene.DestroyImmediate(rider);
    }
}
