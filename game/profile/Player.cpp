/*
 * Turns a player profile into JSON text and back, and keeps the coin balance within 32 bits.
 * Reading starts from a fresh profile and lets a FieldReader replace one field after another, so a
 * bad value costs only its own field or list entry. The reader shares one list of dropped paths
 * with the nested readers it makes for dates and boards. A new saved field must be added to the
 * writer, to the reading calls and to the list of known keys.
 */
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
    // The parser stores a non-negative number as unsigned and a negative one as signed, so each
    // kind is range-checked in its own type. For a 32-bit T, 2147483648 gives nothing here instead
    // of wrapping to a negative count; 3.0 was already refused above as a float.
    if (it->is_number_unsigned()) {
        const auto v = it->get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(v);
    }
    const auto v = it->get<std::int64_t>();
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return std::nullopt;
    return static_cast<T>(v);
}

// Only numbers that name a member are taken: a board the catalogue cannot have, or a world past the last,
// keeps the fresh value.
bool IsStorable(BoardType type) {
    return !ToString(type).empty();
}
bool IsStorable(World world) {
    return world == World::First || world == World::Second || world == World::Third;
}

// The overload of IsStorable for Enum decides which numbers pass, so a further enumeration read
// this way needs an overload of its own.
template <typename Enum>
std::optional<Enum> EnumAt(const Json& object, const char* key) {
    const auto v = IntegerAt<std::int32_t>(object, key);
    if (!v || !IsStorable(static_cast<Enum>(*v))) return std::nullopt;
    return static_cast<Enum>(*v);
}

// Reads the fields of one JSON object and notes, by path, every value it found but could not take.
class FieldReader {
  public:
    // Keeps a reference to the object and the bare list pointer, so both must outlive the reader;
    // with a null list, dropped values go unrecorded.
    FieldReader(const Json& object, std::string path, std::vector<std::string>* dropped)
        : object_(object), path_(std::move(path)), dropped_(dropped) {}

    void Read(const char* key, std::int32_t& field) {
        Take(key, IntegerAt<std::int32_t>(object_, key), field);
    }
    // Takes only JSON true and false; a 0 or 1 is noted as dropped and the field stays.
    void Read(const char* key, bool& field) {
        const auto it = Find(key);
        Take(key,
             it != object_.end() && it->is_boolean() ? std::optional<bool>(it->get<bool>()) : std::nullopt,
             field);
    }
    template <typename Enum>
    void ReadEnum(const char* key, Enum& field) {
        Take(key, EnumAt<Enum>(object_, key), field);
    }
    void Read(const char* key, JsonDateTime& field) {
        const auto it = Find(key);
        if (it == object_.end()) return;
        if (!it->is_object()) return Drop(key);
        FieldReader date(*it, Path(key), dropped_);
        // Starting from the current value means an object without "value" leaves the date as it
        // was, with nothing noted.
        std::int64_t value = field.Value();
        date.Take("value", IntegerAt<std::int64_t>(*it, "value"), value);
        date.DropUnknown({"value"});
        field = JsonDateTime(value);
    }
    // Entries without a known board type are skipped; a missing new mark reads as not new.
    void Read(const char* key, std::vector<PlayerBoard>& field) {
        const auto it = Find(key);
        if (it == object_.end()) return;
        if (!it->is_array()) return Drop(key);
        // Built aside and moved in at the end, so the stored list replaces the fresh one entirely:
        // an empty array, or one whose entries are all skipped, leaves no boards. Duplicates are
        // kept.
        std::vector<PlayerBoard> boards;
        for (std::size_t i = 0; i < it->size(); ++i) {
            const Json& entry = (*it)[i];
            // The index counts skipped entries too, so it matches the position in the saved text.
            const std::string entryPath = Path(key) + "[" + std::to_string(i) + "]";
            const auto type = entry.is_object() ? EnumAt<BoardType>(entry, "boardType") : std::nullopt;
            if (!type) {
                if (dropped_) dropped_->push_back(entryPath);
                continue;
            }
            FieldReader board(entry, entryPath, dropped_);
            bool isNew = false;
            board.Read("isNew", isNew);
            board.DropUnknown({"boardType", "isNew"});
            boards.emplace_back(*type, isNew);
        }
        field = std::move(boards);
    }

    // Every key that is read must be in `known`, or a value that was taken would be reported as
    // dropped as well.
    void DropUnknown(std::initializer_list<std::string_view> known) {
        for (auto it = object_.begin(); it != object_.end(); ++it) {
            if (std::find(known.begin(), known.end(), it.key()) == known.end()) Drop(it.key().c_str());
        }
    }

  private:
    Json::const_iterator Find(const char* key) const { return object_.find(key); }
    std::string Path(const char* key) const { return path_.empty() ? key : path_ + "." + key; }
    void Drop(const char* key) {
        if (dropped_) dropped_->push_back(Path(key));
    }
    // A value that was there but could not be read is dropped; an absent one simply keeps the field.
    template <typename T>
    void Take(const char* key, std::optional<T> value, T& field) {
        if (value) {
            field = *value;
        } else if (Find(key) != object_.end()) {
            Drop(key);
        }
    }

    const Json& object_;
    std::string path_;
    std::vector<std::string>* dropped_;
};

}  // namespace

void Player::ChangeCoins(int _coin) {
    // The sum is taken in 64 bits, where two 32-bit numbers cannot overflow, then clamped:
    // 2147483600 + 100 becomes 2147483647. The channel is raised last so that listeners read the
    // new balance.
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
    // The ordered JSON type writes keys in insertion order, so the order of these lines is the
    // order in the text.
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

std::optional<Player> Player::FromJson(std::string_view text, std::vector<std::string>* droppedFields) {
    // With exceptions off, broken text yields a discarded value, which is no object and so ends in
    // the same empty result as a valid array or number.
    const Json json = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return std::nullopt;
    Player player;
    // The empty path leaves top-level names bare, while nested ones get a dotted prefix. Paths are
    // appended to the caller's list, which is not cleared first.
    FieldReader reader(json, "", droppedFields);
    reader.Read("playerCoins", player.playerCoins);
    reader.ReadEnum("currecyBoard", player.currecyBoard);
    reader.Read("availableBoards", player.availableBoards);
    reader.ReadEnum("boardInProgress", player.boardInProgress);
    reader.Read("boardProgress", player.boardProgress);
    reader.ReadEnum("playerWorld", player.playerWorld);
    reader.Read("playerCurrentMission", player.playerCurrentMission);
    reader.Read("isMusicOn", player.isMusicOn);
    reader.Read("isSoundOn", player.isSoundOn);
    reader.Read("isVibrationcOn", player.isVibrationcOn);
    reader.Read("isRateUs", player.isRateUs);
    reader.Read("dateLastRateTry", player.dateLastRateTry);
    reader.Read("timeLastSession", player.timeLastSession);
    reader.Read("isBuyADSOffer", player.isBuyADSOffer);
    reader.DropUnknown({"playerCoins", "currecyBoard", "availableBoards", "boardInProgress", "boardProgress",
                        "playerWorld", "playerCurrentMission", "isMusicOn", "isSoundOn", "isVibrationcOn",
                        "isRateUs", "dateLastRateTry", "timeLastSession", "isBuyADSOffer"});
    return player;
}

}  // namespace game
