// The profile reader is lenient: whatever a text holds, each field is either read or keeps its fresh value.

#include <gtest/gtest.h>

#include <functional>

#include "game/profile/Player.h"

namespace {

using game::BoardType;
using game::JsonDateTime;
using game::Player;
using game::World;

// One text with the outcome it must give. The expectation is a change applied to a fresh profile,
// so a row names only the fields that were taken, and the others are checked against their fresh
// values.
struct ReadCase {
    const char* what;
    std::string text;
    // Turns a fresh profile into the expected one.
    std::function<void(Player&)> expect;
    // The values found but not taken, as the reader names them.
    std::vector<std::string> dropped = {};
};

TEST(PlayerReader, ReadsWhatItCanAndKeepsFreshValuesForTheRest) {
    // The names in dropped are compared in order, and that order is not the text's: the row with
    // the world past the last has playerWorld first in its text but last in its list. World 3 is
    // refused because the last one, Third, is 2.
    const std::vector<ReadCase> cases = {
        {"empty object", "{}", [](Player&) {}},
        {"whitespace and another key order",
         " {\n\t\"playerWorld\" : 2 ,\r\n \"playerCoins\":\t77, \"isMusicOn\" : false }\n",
         [](Player& p) {
             p.SetPlayerWorld(World::Third);
             p.ChangeCoins(77);
             p.SetMusicStatus(false);
         }},
        {"unknown keys ignored",
         R"({"playerCoins":5,"shoeSize":44,"nested":{"a":[1,{"b":null}]}})",
         [](Player& p) { p.ChangeCoins(5); },
         {"shoeSize", "nested"}},
        {"the last of repeated keys", R"({"playerCoins":5,"playerCoins":6})",
         [](Player& p) { p.ChangeCoins(6); }},
        {"text where a number belongs",
         R"({"playerCoins":"5","boardProgress":true})",
         [](Player&) {},
         {"playerCoins", "boardProgress"}},
        {"fractions are not counts",
         R"({"playerCoins":5.5,"playerCurrentMission":1e2})",
         [](Player&) {},
         {"playerCoins", "playerCurrentMission"}},
        {"numbers beyond 32 bits",
         R"({"playerCoins":3000000000,"boardProgress":-2147483649})",
         [](Player&) {},
         {"playerCoins", "boardProgress"}},
        {"32-bit limits", R"({"playerCoins":2147483647,"boardProgress":-2147483648})",
         [](Player& p) {
             // The ends of the signed 32-bit range are still read; the row above goes past them,
             // with -2147483649 just one below the lower end.
             p.ChangeCoins(2147483647);
             p.SetBoardProgress(-2147483648);
         }},
        {"numbers where a switch belongs",
         R"({"isMusicOn":0,"isSoundOn":null,"isRateUs":"true"})",
         [](Player&) {},
         {"isMusicOn", "isSoundOn", "isRateUs"}},
        {"enumerations by name are not read",
         R"({"currecyBoard":"Third","playerWorld":"Second"})",
         [](Player&) {},
         {"currecyBoard", "playerWorld"}},
        {"a world past the last or an unknown board",
         R"({"playerWorld":3,"currecyBoard":9,"boardInProgress":-1})",
         [](Player&) {},
         {"currecyBoard", "boardInProgress", "playerWorld"}},
        {"the last board", R"({"currecyBoard":4,"boardInProgress":4})",
         [](Player& p) {
             p.SetCurrencyBoard(BoardType::Fifth);
             p.SetBoardInProgress(BoardType::Fifth);
         }},
        {"boards that are not a list",
         R"({"availableBoards":{"boardType":1}})",
         [](Player&) {},
         {"availableBoards"}},
        {"an empty board list", R"({"availableBoards":[]})", [](Player& p) { p.SetAvailableBoards({}); }},
        {"unreadable board entries skipped",
         R"({"availableBoards":[7,{"isNew":true},{"boardType":9},{"boardType":"x"},{"boardType":3},
             {"boardType":2,"isNew":true,"extra":1},{"boardType":1,"isNew":1}]})",
         [](Player& p) {
             // Of the seven entries three survive, in their order in the text. Board 3 has no
             // isNew and gets false, board 2 keeps true though its extra key is dropped, and board
             // 1 falls back to false because 1 is not a boolean. The dropped names use the
             // position in the text, so availableBoards[6] is the third entry kept.
             p.SetAvailableBoards(
                 {{BoardType::Fourth, false}, {BoardType::Third, true}, {BoardType::Second, false}});
         },
         {"availableBoards[0]", "availableBoards[1]", "availableBoards[2]", "availableBoards[3]",
          "availableBoards[5].extra", "availableBoards[6].isNew"}},
        {"dates", R"({"dateLastRateTry":{"value":133485408000000000},"timeLastSession":{"value":-5}})",
         [](Player& p) {
             p.SetDateLastRateTry(JsonDateTime(133485408000000000));
             // The count -5 is kept as read, though it lies before 1601; the conversion to a date
             // is what pulls it into the range.
             p.SetTimeLastSession(JsonDateTime(-5));
         }},
        {"dates that are not objects or lack a count",
         R"({"dateLastRateTry":133485408000000000,"timeLastSession":{"value":"1","at":0}})",
         [](Player&) {},
         {"dateLastRateTry", "timeLastSession.value", "timeLastSession.at"}},
        {"a date count beyond 64 bits",
         R"({"dateLastRateTry":{"value":18446744073709551615}})",
         [](Player&) {},
         {"dateLastRateTry.value"}},
    };
    for (const ReadCase& c : cases) {
        Player expected;
        c.expect(expected);
        std::vector<std::string> dropped;
        const std::optional<Player> read = Player::FromJson(c.text, &dropped);
        // The optional is dereferenced next, so an empty one has to stop the test here. Refused
        // values do not make the read fail; they only show up in dropped.
        ASSERT_TRUE(read.has_value()) << c.what;
        EXPECT_EQ(read->ToJson(), expected.ToJson()) << c.what;
        EXPECT_EQ(dropped, c.dropped) << c.what;
    }
}

TEST(PlayerReader, TextsThatAreNotAJsonObjectGiveNothing) {
    // The whole text must be one object in strict JSON: something after the closing brace, a
    // trailing comma, single quotes or a byte that is not UTF-8 spoils it. The last text is given
    // its length, 3, because building it from the literal alone would stop at the zero byte.
    const std::string texts[] = {
        "",
        " ",
        "null",
        "[]",
        "42",
        "\"{}\"",
        "{",
        "{\"playerCoins\":1,}",
        "{} {}",
        "{}x",
        "{'playerCoins':1}",
        std::string("{\"a\":\"\xff\"}"),
        std::string("{\0}", 3),
    };
    for (const std::string& text : texts) EXPECT_FALSE(Player::FromJson(text).has_value()) << text;
}

}  // namespace
