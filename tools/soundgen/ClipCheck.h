#pragma once
// Measures a rendered clip the way the README's table reports it, and judges it: no sample at full scale
// (clipped), and for a loop, a seam from its last frame to its first no larger than the clip's own steps.

#include <string>

#include "engine/audio/AudioClip.h"

namespace soundgen {

struct ClipMeasure {
    double seconds = 0.0;
    double peakDb = 0.0;
    double rmsDb = 0.0;
    long long clippedSamples = 0;
    // Largest step from the last frame to the first, over the 99.9th percentile of the clip's own
    // frame-to-frame steps: at most 1 means the seam is no bigger than the signal's ordinary movement.
    double seamRatio = 0.0;
};

ClipMeasure Measure(const engine::AudioClip& clip);

}  // namespace soundgen
