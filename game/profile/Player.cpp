#include "game/profile/Player.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace game {

namespace {

using Json = nlohmann::ordered_json;

Json DateToJson(JsonDateTime date) {
    Json object = Json::object();
    object["value"] = date.Value();
    return object;
}

// The integer at `key` if it is there, is an integer and fits T; otherwise nothing.
template <typename T>
std::optional<T> IntegerAt(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    if (it->is_number_unsigned()) {
        const auto v = it->get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(v);
    }
    const auto v = it->get<std::int64_t>();
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return std::nullopt;
    return static_cast<T>(v);
}

void Read(const Json& object, const char* key, std::int32_t& field) {
    if (const auto v = IntegerAt<std::int32_t>(object, key)) field = *v;
}

// Only numbers that name a member are taken: a board the catalogue cannot have, or a world past the last,
// keeps the fresh value.
bool IsStorable(BoardType type) {
    return !ToString(type).empty();
}
bool IsStorable(World world) {
    return world == World::First || world == World::Second || world == World::Third;
}

template <typename Enum>
std::optional<Enum> EnumAt(const Json& object, const char* key) {
    const auto v = IntegerAt<std::int32_t>(object, key);
    if (!v || !IsStorable(static_cast<Enum>(*v))) return std::nullopt;
    return static_cast<Enum>(*v);
}

template <typename Enum>
void ReadEnum(const Json& object, const char* key, Enum& field) {
    if (const auto v = EnumAt<Enum>(object, key)) field = *v;
}

void Read(const Json& object, const char* key, bool& field) {
    const auto it = object.find(key);
    if (it != object.end() && it->is_boolean()) field = it->get<bool>();
}

void Read(const Json& object, const char* key, JsonDateTime& field) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_object()) return;
    if (const auto v = IntegerAt<std::int64_t>(*it, "value")) field = JsonDateTime(*v);
}

// Entries without a known board type are skipped; a missing new mark reads as not new.
void Read(const Json& object, const char* key, std::vector<PlayerBoard>& field) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_array()) return;
    std::vector<PlayerBoard> boards;
    for (const Json& entry : *it) {
        if (!entry.is_object()) continue;
        const auto type = EnumAt<BoardType>(entry, "boardType");
        if (!type) continue;
        bool isNew = false;
        Read(entry, "isNew", isNew);
        boards.emplace_back(*type, isNew);
    }
    field = std::move(boards);
}

}  // namespace

void Player::ChangeCoins(int _coin) {
    const std::int64_t sum = static_cast<std::int64_t>(playerCoins) + _coin;
    playerCoins = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    PlayerChangeCoinAction.Raise();
}

std::string Player::ToJson() const {
    Json boards = Json::array();
    for (const PlayerBoard& board : availableBoards) {
        Json entry = Json::object();
        entry["boardType"] = static_cast<std::int32_t>(board.Type());
        entry["isNew"] = board.IsNew();
        boards.push_back(std::move(entry));
    }
    Json json = Json::object();
    json["playerCoins"] = playerCoins;
    json["currecyBoard"] = static_cast<std::int32_t>(currecyBoard);
    json["availableBoards"] = std::move(boards);
    json["boardInProgress"] = static_cast<std::int32_t>(boardInProgress);
    json["boardProgress"] = boardProgress;
    json["playerWorld"] = static_cast<std::int32_t>(playerWorld);
    json["playerCurrentMission"] = playerCurrentMission;
    json["isMusicOn"] = isMusicOn;
    json["isSoundOn"] = isSoundOn;
    json["isVibrationcOn"] = isVibrationcOn;
    json["isRateUs"] = isRateUs;
    json["dateLastRateTry"] = DateToJson(dateLastRateTry);
    json["timeLastSession"] = DateToJson(timeLastSession);
    json["isBuyADSOffer"] = isBuyADSOffer;
    return json.dump();
}

std::optional<Player> Player::FromJson(std::string_view text) {
    const Json json = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return std::nullopt;
    Player player;
    Read(json, "playerCoins", player.playerCoins);
    ReadEnum(json, "currecyBoard", player.currecyBoard);
    Read(json, "availableBoards", player.availableBoards);
    ReadEnum(json, "boardInProgress", player.boardInProgress);
    Read(json, "boardProgress", player.boardProgress);
    ReadEnum(json, "playerWorld", player.playerWorld);
    Read(json, "playerCurrentMission", player.playerCurrentMission);
    Read(json, "isMusicOn", player.isMusicOn);
    Read(json, "isSoundOn", player.isSoundOn);
    Read(json, "isVibrationcOn", player.isVibrationcOn);
    Read(json, "isRateUs", player.isRateUs);
    Read(json, "dateLastRateTry", player.dateLastRateTry);
    Read(json, "timeLastSession", player.timeLastSession);
    Read(json, "isBuyADSOffer", player.isBuyADSOffer);
    return player;
}

}  // namespace game
