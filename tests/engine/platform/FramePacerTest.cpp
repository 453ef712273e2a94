#include "engine/platform/sdl/FramePacer.h"

#include <gtest/gtest.h>

namespace {

constexpr double kPeriod = 1.0 / 60.0;

// Runs frames of `work` seconds for `seconds`, sleeping as the pacer says (each sleep `oversleep` late), the
// swap itself waiting for the next refresh when `swapWaits`, each frame asked to span `refreshes`. Returns
// the frames drawn.
int FramesIn(engine::FramePacer& pacer, double seconds, double work, bool swapWaits, double oversleep = 0.0,
             int refreshes = 1) {
    double t = 0.0;
    int frames = 0;
    while (t < seconds) {
        t += work;
        if (swapWaits) t = (static_cast<long long>(t / kPeriod) + 1) * kPeriod;
        const double wake = pacer.FrameDone(t, refreshes);
        if (wake > t) t = wake + oversleep;
        ++frames;
    }
    return frames;
}

}  // namespace

TEST(FramePacerTest, NeverDrawsFasterThanTheRefreshWhateverTheDriverSays) {
    struct Case {
        const char* what;
        bool vsyncAccepted;
        bool swapWaits;
        double oversleep;
        bool sleeps;
    };
    const Case cases[] = {
        {"vsync refused", false, false, 0.0, true},
        {"vsync refused, sleeps end 1 ms late", false, false, 0.001, true},
        {"vsync accepted but the swap does not wait (a virtual display)", true, false, 0.0, true},
        {"vsync accepted and waiting: the swap paces, the pacer never sleeps", true, true, 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::FramePacer pacer(kPeriod, c.vsyncAccepted);
        const int frames = FramesIn(pacer, 10.0, 0.002, c.swapWaits, c.oversleep);
        EXPECT_GE(frames, 597);
        // Judging the driver costs at most one window of unpaced frames.
        EXPECT_LE(frames, 601 + static_cast<int>(engine::FramePacer::kProbeFrames));
        EXPECT_EQ(pacer.sleeping(), c.sleeps);
    }
}

TEST(FramePacerTest, FramesSpanningTwoRefreshesComeAtHalfTheRateWhateverTheDriverSays) {
    for (const bool swapWaits : {false, true}) {
        SCOPED_TRACE(swapWaits ? "the swap waits for the refresh" : "the swap does not wait");
        engine::FramePacer pacer(kPeriod, true);
        const int frames = FramesIn(pacer, 10.0, 0.002, swapWaits, 0.0005, 2);
        EXPECT_GE(frames, 298);
        EXPECT_LE(frames, 301 + static_cast<int>(engine::FramePacer::kProbeFrames));
        EXPECT_EQ(pacer.sleeping(), !swapWaits);  // spanning refreshes is not taken for a swap that waits
    }
}

TEST(FramePacerTest, ALongFrameIsNotMadeUpForByABurstOfFrames) {
    engine::FramePacer pacer(kPeriod, false);
    double t = 0.0;
    for (int i = 0; i < 10; ++i) t = pacer.FrameDone(t + 0.002);
    t += 0.2;  // a hitch of twelve refreshes
    const double first = pacer.FrameDone(t);
    EXPECT_EQ(first, t);  // at once after the hitch...
    const double second = pacer.FrameDone(first + 0.002);
    EXPECT_NEAR(second, first + kPeriod,
                1e-9);  // ...and then at the refresh again, not twelve frames at once
}

TEST(FramePacerTest, AnUnknownRefreshRateCountsAsSixtyHertz) {
    engine::FramePacer pacer(0.0, false);
    EXPECT_DOUBLE_EQ(pacer.period(), 1.0 / 60.0);
}
