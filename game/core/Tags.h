#pragma once
// The tag names scene objects carry. Tag tests are exact, case-sensitive comparisons.

#include <string_view>

namespace game {

class Tags {
  public:
    static constexpr std::string_view Player = "Player";
    static constexpr std::string_view Barrier = "Barrier";
    static constexpr std::string_view Finish = "Finish";
    static constexpr std::string_view DestructionBarrier = "DestructionBarrier";
};

}  // namespace game
