/*
 * Checks that the store starts empty and that a lookup by type returns the first matching board in
 * list order, so "second" wins over the later "second-again".
 */
#include <gtest/gtest.h>

#include "game/core/StoreStorage.h"

namespace {

using game::Board;
using game::BoardType;

TEST(StoreStorage, LookupsTakeTheFirstEntryOfAType) {
    game::StoreStorage store;
    EXPECT_TRUE(store.Boards().empty());
    EXPECT_EQ(store.FindBoard(BoardType::First), nullptr);
    store.SetBoards({Board(BoardType::Second, {"second"}, {}), Board(BoardType::First, {"first"}, {}),
                     Board(BoardType::Second, {"second-again"}, {})});
    ASSERT_NE(store.FindBoard(BoardType::Second), nullptr);
    EXPECT_EQ(store.FindBoard(BoardType::Second)->Sprite().name, "second");
    EXPECT_EQ(store.FindBoard(BoardType::First)->BoardType(), BoardType::First);
    // No board has this type, so the lookup gives null, as it does for a number cast to the enum.
    EXPECT_EQ(store.FindBoard(BoardType::Fifth), nullptr);
    EXPECT_EQ(store.FindBoard(static_cast<BoardType>(42)), nullptr);
}

}  // namespace
