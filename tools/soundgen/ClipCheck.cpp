#include "tools/soundgen/ClipCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace soundgen {

namespace {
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

    const std::size_t frames = clip.frames();
    if (frames < 2) return m;
    std::vector<int> steps;
    steps.reserve(s.size());
    for (std::size_t i = channels; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - channels]));
    const auto at = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000);
    std::nth_element(steps.begin(), at, steps.end());
    int seam = 0;
    for (std::size_t c = 0; c < channels; ++c)
        seam = std::max(seam, std::abs(s[c] - s[(frames - 1) * channels + c]));
    m.seamRatio = *at > 0 ? static_cast<double>(seam) / *at : (seam > 0 ? 1e9 : 0.0);
    return m;
}

}  // namespace soundgen
