#include "engine/platform/sdl/FramePacer.h"

#include <algorithm>

namespace engine {

FramePacer::FramePacer(double period, bool vsyncAccepted)
    : period_(period > 0.0 ? period : 1.0 / 60.0), sleeping_(!vsyncAccepted) {}

double FramePacer::FrameDone(double now, int refreshes) {
    refreshes = std::max(refreshes, 1);
    if (!sleeping_) {
        // Judged on the median of a window of swap intervals (each per refresh it was asked to span), so that
        // a few slow or early frames decide nothing; judged again on every window, since a window moved to
        // another display may stop waiting.
        if (lastSwap_ >= 0.0) intervals_[measured_++] = (now - lastSwap_) / lastRefreshes_;
        lastSwap_ = now;
        lastRefreshes_ = refreshes;
        // The swap waits for the first refresh after the drawing: sleeping through the refreshes to skip
        // lands it on the asked one.
        const double skip = now + (refreshes - 1) * period_;
        if (measured_ < kProbeFrames) return skip;
        measured_ = 0;
        std::array<double, kProbeFrames> sorted = intervals_;
        std::nth_element(sorted.begin(), sorted.begin() + kProbeFrames / 2, sorted.end());
        if (sorted[kProbeFrames / 2] >= kWaitingShare * period_) return skip;
        sleeping_ = true;
        deadline_ = now;
    }
    // Deadlines whole periods apart keep the average rate at the refresh even though a sleep ends a little
    // late; a frame later than a whole period starts the count afresh rather than hurrying to catch up.
    deadline_ += refreshes * period_;
    if (deadline_ < now - period_) deadline_ = now;
    return std::max(deadline_, now);
}

}  // namespace engine
