#pragma once
// Input for a run as JSON lines, in the simulator's touch space: finger 0, pixels from the bottom-left of a
// 1080×1920 screen.
//   {"t": 1.5, "down": [540, 300]}  {"t": 1.6, "move": [700, 300]}  {"t": 1.7, "up": [700, 300]}
//   {"t": 2.0, "press": "Canvas/MainPanel/PlayArea"}   (a down, and an up in the next frame, at its centre)
// A step at time t is fed into the first frame that ends at or after t. A recorded run's lines also carry
// the frame they were fed into ({"frame": 120, "t": 2.0166, "down": [...]}); the frame then wins over t, so
// a replay feeds every step into exactly the frame it was recorded in.

#include <cstdint>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/input/TouchEvent.h"
#include "engine/math/Vector.h"

namespace sim {

inline constexpr double kFrameRate = 60.0;
inline constexpr engine::Vector2 kTouchSpace{1080.0f, 1920.0f};

struct InputStep {
    enum class Kind { Down, Move, Up, Press };
    std::int64_t frame = 0;
    Kind kind = Kind::Down;
    double x = 0.0, y = 0.0;  // touch space
    std::string path;         // Press: names from a root object down, separated by '/'
};

// The first frame that ends at or after `seconds`.
std::int64_t FrameOfTime(double seconds);

// The steps of a file in frame order (steps of one frame in file order), or a message naming the file, the
// line and what was expected.
std::variant<std::vector<InputStep>, std::string> ReadInputFile(const std::string& file);

// Writes a run's touches as they were fed, one line each, in the format above.
class InputRecorder {
  public:
    explicit InputRecorder(const std::string& file);
    bool open() const { return out_.is_open(); }
    void Add(std::int64_t frame, engine::TouchEvent::Kind kind, double x, double y);

  private:
    std::ofstream out_;
};

}  // namespace sim
