#pragma once
// Keeps the desktop loop from drawing faster than the display refreshes. A swap that waits for the display
// (vsync) paces the loop by itself, but a driver may accept vsync and not wait (a virtual display, some
// compositors): the pacer measures how far apart the swaps are and, when they come faster than the refresh,
// sleeps each frame to its deadline instead. A frame may also span several refreshes (a still screen drawn
// at half the rate): the pacer then sleeps the refreshes in between. Pure arithmetic on the times it is
// given; the platform sleeps.
//
//   FramePacer pacer(1.0 / refreshHz, window.vsync());
//   ... draw, swap ...
//   const double wake = pacer.FrameDone(clock.Now(), Application::refreshesPerFrame());
//   if (wake > clock.Now()) sleep until wake;

#include <array>
#include <cstddef>

namespace engine {

class FramePacer {
  public:
    // `period`: seconds between two refreshes of the display. `vsyncAccepted`: the driver took the request to
    // wait for the display; it is trusted only while the swaps it measures are about `period` apart.
    FramePacer(double period, bool vsyncAccepted);

    // Called when a frame's swap returned at `now`; returns when the next frame should begin (`now` or
    // earlier: at once). The next frame is to be shown `refreshes` refreshes after this one (at least 1).
    double FrameDone(double now, int refreshes = 1);

    // Whether the pacer sleeps to deadlines (vsync refused or found not waiting).
    bool sleeping() const { return sleeping_; }
    double period() const { return period_; }

    // Swaps measured before vsync is judged, and the share of the period below which a swap counts as not
    // waiting for the display.
    static constexpr std::size_t kProbeFrames = 30;
    static constexpr double kWaitingShare = 0.8;

  private:
    double period_;
    bool sleeping_;
    std::array<double, kProbeFrames> intervals_{};
    std::size_t measured_ = 0;
    double lastSwap_ = -1.0;
    int lastRefreshes_ = 1;  // the refreshes the interval ending at the next swap was asked to span
    double deadline_ = 0.0;
};

}  // namespace engine
