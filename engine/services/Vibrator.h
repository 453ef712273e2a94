#pragma once
// The platform's vibrator. Calls return at once; the platform performs the vibration on its own.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/services/ServiceSlot.h"

namespace engine {

class VibratorBackend {
  public:
    virtual ~VibratorBackend() = default;
    // One pulse of `milliseconds`.
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    // Alternating off/on durations in milliseconds, starting with an off time; after the last one the pattern
    // starts again at index `repeat`, or stops when `repeat` is -1 (or out of range).
    virtual void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) = 0;
    virtual void Cancel() = 0;
};

class NullVibrator final : public VibratorBackend {
  public:
    void Vibrate(std::int64_t) override {}
    void Vibrate(const std::vector<std::int64_t>&, int) override {}
    void Cancel() override {}
};

// Remembers every call, for tests.
class RecordingVibrator final : public VibratorBackend {
  public:
    enum class Kind { Pulse, Pattern, Cancel };
    struct Call {
        Kind kind;
        std::int64_t milliseconds = 0;
        std::vector<std::int64_t> pattern;
        int repeat = -1;
    };
    void Vibrate(std::int64_t milliseconds) override {
        calls_.push_back({Kind::Pulse, milliseconds, {}, -1});
    }
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override {
        calls_.push_back({Kind::Pattern, 0, pattern, repeat});
    }
    void Cancel() override { calls_.push_back({Kind::Cancel, 0, {}, -1}); }
    const std::vector<Call>& calls() const { return calls_; }
    void Clear() { calls_.clear(); }

  private:
    std::vector<Call> calls_;
};

using Vibrator = ServiceSlot<VibratorBackend, NullVibrator>;

}  // namespace engine
