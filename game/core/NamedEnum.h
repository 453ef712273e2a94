#pragma once
// GAME_ENUM(Name, A = 0, B = 1, ...) declares `enum class Name : std::int32_t { ... }` together with
// ToString(Name) (the member's name exactly as written, "" for a value with no member) and
// TryParse(text, Name&). The names are analytics values, so they come from the declaration itself.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Member names and values parsed once from the enumerator list's text ("A = 0, B, C = 5").
class EnumNameTable {
  public:
    explicit EnumNameTable(std::string_view enumerators);
    std::string_view NameOf(std::int32_t value) const;
    bool ValueOf(std::string_view name, std::int32_t& value) const;
    const std::vector<std::pair<std::string, std::int32_t>>& entries() const { return entries_; }

  private:
    std::vector<std::pair<std::string, std::int32_t>> entries_;
};

}  // namespace game

#define GAME_ENUM(Name, ...)                                                 \
    enum class Name : std::int32_t { __VA_ARGS__ };                          \
    inline const ::game::EnumNameTable& NameTableOf(Name) {                  \
        static const ::game::EnumNameTable table(#__VA_ARGS__);              \
        return table;                                                        \
    }                                                                        \
    inline std::string_view ToString(Name value) {                           \
        return NameTableOf(Name{}).NameOf(static_cast<std::int32_t>(value)); \
    }                                                                        \
    inline bool TryParse(std::string_view text, Name& out) {                 \
        std::int32_t v = 0;                                                  \
        if (!NameTableOf(Name{}).ValueOf(text, v)) return false;             \
        out = static_cast<Name>(v);                                          \
        return true;                                                         \
    }
