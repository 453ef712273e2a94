// The profile reader takes any bytes: it either gives nothing or a profile that saves and reads back
// unchanged.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/profile/Player.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<game::Player> player = game::Player::FromJson(text);
    if (!player) return 0;
    const std::string saved = player->ToJson();
    const std::optional<game::Player> again = game::Player::FromJson(saved);
    if (!again || !(*again == *player) || again->ToJson() != saved) __builtin_trap();
    // Whatever count a text holds, its date reads without failing.
    (void)player->DateLastRateTry().ToDateTime();
    (void)player->TimeLastSession().ToDateTime();
    return 0;
}
