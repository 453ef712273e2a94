#pragma once
// Measures a rendered clip the way the README's table reports it: length, peak and RMS level, samples at
// full scale (clipped), and for loops how the step from the last frame to the first compares with the steps
// around it.

#include <string>

#include "engine/audio/AudioClip.h"

namespace soundgen {

struct ClipMeasure {
    double seconds = 0.0;
    double peakDb = 0.0;
    double rmsDb = 0.0;
    long long clippedSamples = 0;
    // The second difference at the seam over its RMS in the 10 ms on either side (largest over the
    // channels): near 1 the seam moves like the signal around it; a click is many times larger.
    double seamRatio = 0.0;
};

ClipMeasure Measure(const engine::AudioClip& clip);

}  // namespace soundgen
