#include "tools/soundgen/ClipCheck.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {
constexpr std::size_t kSeamWindow = 441;  // 10 ms of steps either side of the seam

double ToDb(double level) {
    return level > 0.0 ? 20.0 * std::log10(level) : -200.0;
}
}  // namespace

ClipMeasure Measure(const engine::AudioClip& clip) {
    ClipMeasure m;
    m.seconds = clip.length();
    const auto& s = clip.samples();
    const std::size_t channels = static_cast<std::size_t>(clip.channels());
    double peak = 0.0;
    double sum = 0.0;
    for (std::int16_t v : s) {
        peak = std::max(peak, std::fabs(v / 32768.0));
        sum += (v / 32768.0) * (v / 32768.0);
        if (v == 32767 || v == -32768) ++m.clippedSamples;
    }
    m.peakDb = ToDb(peak);
    m.rmsDb = ToDb(s.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(s.size())));

    // A click is a jump in value: it shows as a spike of the second difference (x[i+1] - 2x[i] + x[i-1]),
    // which stays small wherever the signal moves smoothly, however steep. Compared at the two frames that
    // touch the seam with the same measure over 10 ms on either side, the loop wrapping from the last frame
    // to the first.
    const std::size_t frames = clip.frames();
    if (frames < 2 * kSeamWindow + 2) return m;
    for (std::size_t c = 0; c < channels; ++c) {
        const auto at = [&](std::size_t frame) {
            return static_cast<double>(s[(frame % frames) * channels + c]);
        };
        const auto bend = [&](std::size_t frame) { return at(frame + 1) - 2.0 * at(frame) + at(frame - 1); };
        double sum = 0.0;
        for (std::size_t i = frames - kSeamWindow; i <= frames + kSeamWindow; ++i) sum += bend(i) * bend(i);
        const double localRms = std::sqrt(sum / (2.0 * kSeamWindow + 1.0));
        const double seam = std::max(std::fabs(bend(frames - 1)), std::fabs(bend(frames)));
        m.seamRatio = std::max(m.seamRatio, localRms > 0.0 ? seam / localRms : (seam > 0.0 ? 1e9 : 0.0));
    }
    return m;
}

}  // namespace soundgen
