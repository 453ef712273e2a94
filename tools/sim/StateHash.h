#pragma once
// A running hash of the game's state frame by frame: every object's activity and world position in scene
// order, the run state and the profile's text. Two runs with equal hashes went through the same states, so
// a replay can be checked against its recording. 64-bit FNV-1a over the bytes.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Scene;
}
namespace game {
class DependencyContainer;
class Player;
}  // namespace game

namespace sim {

class StateHash {
  public:
    void AddFrame(std::int64_t frame, const engine::Scene& scene, const game::DependencyContainer& run,
                  const game::Player& profile);
    std::uint64_t value() const { return hash_; }
    // 16 lower-case hex digits.
    std::string hex() const;

  private:
    void Add(const void* bytes, std::size_t size);
    template <typename T>
    void AddValue(const T& value) {
        Add(&value, sizeof value);
    }

    std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace sim
