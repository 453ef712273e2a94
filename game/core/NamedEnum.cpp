/*
 * Splits an enumerator list's text at commas into name and value pairs, and looks them up either
 * way with a linear scan in declaration order.
 */
#include "game/core/NamedEnum.h"

#include <cctype>
#include <cstdlib>

namespace game {

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}
}  // namespace

// A running counter stands in for values that are not written out: "A = 0, B, C = 5" gives A 0, B
// 1 and C 5, and a name after C would get 6.
EnumNameTable::EnumNameTable(std::string_view enumerators) {
    std::int32_t next = 0;
    while (!enumerators.empty()) {
        const std::size_t comma = enumerators.find(',');
        const std::string_view item = Trim(enumerators.substr(0, comma));
        enumerators = comma == std::string_view::npos ? std::string_view{} : enumerators.substr(comma + 1);
        // A trailing comma leaves an empty item, which must not use up a value.
        if (item.empty()) continue;
        const std::size_t equals = item.find('=');
        const std::string_view name = Trim(item.substr(0, equals));
        if (equals != std::string_view::npos) {
            const std::string number(Trim(item.substr(equals + 1)));
            next = static_cast<std::int32_t>(std::strtol(number.c_str(), nullptr, 0));
        }
        entries_.emplace_back(std::string(name), next);
        ++next;
    }
}

// When two names share a value the first declared wins. The view points into this table's own
// string.
std::string_view EnumNameTable::NameOf(std::int32_t value) const {
    for (const auto& [name, v] : entries_) {
        if (v == value) return name;
    }
    return {};
}

bool EnumNameTable::ValueOf(std::string_view name, std::int32_t& value) const {
    for (const auto& [n, v] : entries_) {
        if (n == name) {
            value = v;
            return true;
        }
    }
    return false;
}

}  // namespace game
