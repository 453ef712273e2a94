/*
 * Calendar time comes from a replaceable function kept in one function-local static, with the
 * system clock used while that function is empty; the wall clock instead reports steady-clock
 * seconds since its own construction.
 */
#include "engine/core/Clock.h"

namespace engine {

namespace {
std::function<Clock::TimePoint()>& UtcSource() {
    static std::function<Clock::TimePoint()> source;
    return source;
}
}  // namespace

Clock::TimePoint Clock::UtcNow() {
    const auto& source = UtcSource();
    return source ? source() : std::chrono::system_clock::now();
}

void Clock::SetUtcNowOverride(std::function<TimePoint()> source) {
    UtcSource() = std::move(source);
}

WallClock::WallClock() : start_(std::chrono::steady_clock::now()) {}

double WallClock::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace engine
