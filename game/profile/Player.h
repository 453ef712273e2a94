#pragma once
// The player's profile: coins, owned boards and the one in use, progress toward the next board, world and
// mission, the settings switches and the rate-us memory. It is the only state that outlives the process,
// saved as one compact JSON text (ToJson) whose keys are the field names in declaration order.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Channel.h"
#include "game/core/Enums.h"
#include "game/profile/JsonDateTime.h"
#include "game/profile/PlayerBoard.h"

namespace game {

class Player {
  public:
    // Raised by ChangeCoins; the info bar redraws the coin count.
    static inline engine::Channel<> PlayerChangeCoinAction;

    // A fresh profile.
    Player() = default;

    // Adds `_coin` (negative spends) and raises PlayerChangeCoinAction, also for 0. The balance saturates at
    // the 32-bit limits instead of wrapping.
    void ChangeCoins(int _coin);
    // Store the switch only; the settings panel applies and saves.
    void SetMusicStatus(bool _status) { isMusicOn = _status; }
    void SetSoundStatus(bool _status) { isSoundOn = _status; }
    void SetVibrationtatus(bool _status) { isVibrationcOn = _status; }

    std::int32_t PlayerCoins() const { return playerCoins; }
    BoardType CurrencyBoard() const { return currecyBoard; }
    void SetCurrencyBoard(BoardType _board) { currecyBoard = _board; }
    const std::vector<PlayerBoard>& AvailableBoards() const { return availableBoards; }
    std::vector<PlayerBoard>& AvailableBoards() { return availableBoards; }
    void SetAvailableBoards(std::vector<PlayerBoard> _boards) { availableBoards = std::move(_boards); }
    BoardType BoardInProgress() const { return boardInProgress; }
    void SetBoardInProgress(BoardType _board) { boardInProgress = _board; }
    std::int32_t BoardProgress() const { return boardProgress; }
    void SetBoardProgress(std::int32_t _progress) { boardProgress = _progress; }
    World PlayerWorld() const { return playerWorld; }
    void SetPlayerWorld(World _world) { playerWorld = _world; }
    std::int32_t PlayerCurrentMission() const { return playerCurrentMission; }
    void SetPlayerCurrentMission(std::int32_t _mission) { playerCurrentMission = _mission; }
    bool IsMusicOn() const { return isMusicOn; }
    bool IsSoundOn() const { return isSoundOn; }
    bool IsVibrationcOn() const { return isVibrationcOn; }
    bool IsRateUs() const { return isRateUs; }
    void SetIsRateUs(bool _isRateUs) { isRateUs = _isRateUs; }
    JsonDateTime DateLastRateTry() const { return dateLastRateTry; }
    void SetDateLastRateTry(JsonDateTime _date) { dateLastRateTry = _date; }
    JsonDateTime TimeLastSession() const { return timeLastSession; }
    void SetTimeLastSession(JsonDateTime _date) { timeLastSession = _date; }
    bool IsBuyADSOffer() const { return isBuyADSOffer; }

    // The save text: compact JSON, keys in field order, enumerations as numbers.
    std::string ToJson() const;
    // Reads a save text leniently: any whitespace and key order; a missing or wrongly typed field keeps its
    // fresh-profile value (counts must be integers that fit 32 bits, enumerations numbers that name a board
    // or one of the three worlds); board entries without such a board type are skipped; unknown keys are
    // ignored. Every value found but not taken is named in `droppedFields` when given ("playerCoins",
    // "availableBoards[2]", "dateLastRateTry.value"), so that the caller can keep the text. Empty when the
    // text is not a JSON object.
    static std::optional<Player> FromJson(std::string_view text,
                                          std::vector<std::string>* droppedFields = nullptr);

    friend bool operator==(const Player&, const Player&) = default;

  private:
    std::int32_t playerCoins = 0;
    BoardType currecyBoard = BoardType::First;
    std::vector<PlayerBoard> availableBoards{{BoardType::First, false}, {BoardType::Second, true}};
    BoardType boardInProgress = BoardType::Third;
    std::int32_t boardProgress = 0;
    World playerWorld = World::First;
    std::int32_t playerCurrentMission = 0;
    bool isMusicOn = true;
    bool isSoundOn = true;
    bool isVibrationcOn = true;
    bool isRateUs = false;
    JsonDateTime dateLastRateTry;
    JsonDateTime timeLastSession;
    bool isBuyADSOffer = false;
};

}  // namespace game
