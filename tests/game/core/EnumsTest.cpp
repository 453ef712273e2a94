/*
 * Pins down values that other code and saved data can depend on: enum numbers and names, exact tag
 * comparison, and the initial state of a DependencyContainer. The enum test compares a table of
 * computed values with literals and then tries the reverse way, from name to member. The three
 * tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/core/DependencyContainer.h"
#include "game/core/Enums.h"
#include "game/core/Tags.h"

using namespace game;

TEST(Enums, NumbersAndNamesAreFixed) {
    struct Row {
        std::int32_t value;
        std::string_view name;
        std::int32_t expectedValue;
        std::string_view expectedName;
    };
    // The left half of a row is computed from the enum and the right half is the literal it must
    // equal. If rwd_skip_level moved from 11 to 12, for example, its row would fail.
    const std::vector<Row> rows = {
        {static_cast<std::int32_t>(LevelResult::Lose), ToString(LevelResult::Lose), 1, "Lose"},
        {static_cast<std::int32_t>(LevelType::bonus), ToString(LevelType::bonus), 1, "bonus"},
        {static_cast<std::int32_t>(ADSType::rewarded), ToString(ADSType::rewarded), 1, "rewarded"},
        {static_cast<std::int32_t>(PlacementType::int_on_level_complite),
         ToString(PlacementType::int_on_level_complite), 1, "int_on_level_complite"},
        {static_cast<std::int32_t>(PlacementType::rwd_skip_level), ToString(PlacementType::rwd_skip_level),
         11, "rwd_skip_level"},
        {static_cast<std::int32_t>(ADSResult::start), ToString(ADSResult::start), 6, "start"},
        {static_cast<std::int32_t>(RateUsReason::after_pause_retry),
         ToString(RateUsReason::after_pause_retry), 1, "after_pause_retry"},
        {static_cast<std::int32_t>(RateUsResultType::Rate), ToString(RateUsResultType::Rate), 5, "Rate"},
        {static_cast<std::int32_t>(UIPanelType::Background), ToString(UIPanelType::Background), 7,
         "Background"},
        {static_cast<std::int32_t>(UIPanelType::PU_RateUs), ToString(UIPanelType::PU_RateUs), 3, "PU_RateUs"},
        {static_cast<std::int32_t>(ParticleType::Explosion), ToString(ParticleType::Explosion), 1,
         "Explosion"},
        {static_cast<std::int32_t>(World::None), ToString(World::None), 3, "None"},
        {static_cast<std::int32_t>(BoardType::Fifth), ToString(BoardType::Fifth), 4, "Fifth"},
        {static_cast<std::int32_t>(BoardViewType::Opened), ToString(BoardViewType::Opened), 2, "Opened"},
        {static_cast<std::int32_t>(SoundType::BoardEngine), ToString(SoundType::BoardEngine), 10,
         "BoardEngine"},
        {static_cast<std::int32_t>(SoundType::HumanJump), ToString(SoundType::HumanJump), 8, "HumanJump"},
    };
    for (const Row& r : rows) {
        // The name is streamed because two bare numbers would not tell which row failed.
        EXPECT_EQ(r.value, r.expectedValue) << r.expectedName;
        EXPECT_EQ(r.name, r.expectedName);
    }
    EXPECT_EQ(ToString(static_cast<RateUsResultType>(2)), "");  // a number with no member has no name
    // Starting at First shows that the Third found afterwards was written by TryParse.
    World parsed = World::First;
    EXPECT_TRUE(TryParse("Third", parsed));
    EXPECT_EQ(parsed, World::Third);
    // Only the case of the first letter differs, and that is enough for the parse to be refused.
    EXPECT_FALSE(TryParse("third", parsed));
}

TEST(Tags, TagTestsAreExactAndCaseSensitive) {
    engine::Scene scene;
    engine::GameObject& rider = scene.CreateGameObject("rider");
    rider.SetTag("Player");
    EXPECT_TRUE(rider.CompareTag(Tags::Player));
    rider.SetTag("player");
    EXPECT_FALSE(rider.CompareTag(Tags::Player));
    rider.SetTag("DestructionBarrier");
    EXPECT_TRUE(rider.CompareTag(Tags::DestructionBarrier));
    // The two barrier tags have to stay distinct: an object tagged as a destruction barrier does
    // not answer to the other one.
    EXPECT_FALSE(rider.CompareTag(Tags::Barrier));
}

TEST(DependencyContainer, StartsWithItsInitialValues) {
    DependencyContainer container;
    EXPECT_FALSE(container.InGame);
    EXPECT_EQ(container.RewardedCoins, 0);
    EXPECT_FALSE(container.IsTutorialShow);
    // An unassigned reference tests as false, so code can check it before use.
    EXPECT_FALSE(container.PlayerTransform);
    EXPECT_FALSE(container.PlayerController);
}
