/*
 * Builds sounds as float vectors that one function creates and the next ones alter in place. Tone
 * and Noise make the raw signal, Shape, FadeEdges and the filters work on it sample by sample, and
 * MixInto layers it with others. Every time in seconds becomes a sample count through Frames, so
 * lengths and offsets round alike. No state outlives a call, which makes equal arguments give
 * equal samples. Level belongs just before ToPcm, because mixing or filtering afterwards changes
 * the peak it has set.
 */
#include "tools/soundgen/Signal.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {
constexpr double kPi = 3.14159265358979323846;
double DbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}
}  // namespace

// Rounds to the nearest sample, so 0.0001 s (4.41 samples) gives 4. Times must not be negative,
// since the result is unsigned.
std::size_t Frames(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kRate));
}

Signal Tone(double seconds, const Curve& frequency, const std::vector<double>& partials) {
    Signal out(Frames(seconds));
    double phase = 0.0;  // in cycles of the fundamental
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = frequency(t);
        double v = 0.0;
        for (std::size_t k = 0; k < partials.size(); ++k) {
            const double harmonic = static_cast<double>(k + 1);
            // Harmonics rise with k, so the first one too high ends the sum: at 5000 Hz the fourth
            // (20000) stays and the fifth (25000) stops it.
            if (f * harmonic >= kRate / 2.0) break;
            v += partials[k] * std::sin(2.0 * kPi * harmonic * phase);
        }
        out[i] = static_cast<float>(v);
        // Summing the phase step by step keeps the wave continuous while the frequency changes;
        // computing it from f * t would make it jump.
        phase += f / kRate;
        // Dropping whole cycles leaves the sine of every integer harmonic unchanged and keeps the
        // phase small and precise.
        phase -= std::floor(phase);
    }
    return out;
}

std::vector<double> SinePartials() {
    return {1.0};
}

std::vector<double> SawPartials(int count) {
    std::vector<double> p;
    for (int k = 1; k <= count; ++k) p.push_back(1.0 / k);
    return p;
}

std::vector<double> SquarePartials(int count) {
    std::vector<double> p;
    for (int k = 1; k <= count; ++k) p.push_back(k % 2 == 1 ? 1.0 / k : 0.0);
    return p;
}

Signal Noise(double seconds, std::uint32_t seed) {
    Signal out(Frames(seconds));
    std::uint32_t state = seed * 747796405u + 2891336453u;
    for (float& s : out) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        s = static_cast<float>(state / 2147483647.5 - 1.0);
    }
    return out;
}

void Shape(Signal& signal, const Curve& gain) {
    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] *= static_cast<float>(gain(static_cast<double>(i) / kRate));
}

Curve Pluck(double attack, double decay) {
    return [attack, decay](double t) {
        // With a zero attack this branch is skipped for t >= 0, so nothing divides by zero;
        // `decay` must be above zero.
        if (t < attack) return t / attack;
        return std::exp(-6.907755 * (t - attack) / decay);  // ln(1000): -60 dB after `decay`
    };
}

void FadeEdges(Signal& signal, double fadeIn, double fadeOut) {
    const std::size_t in = std::min(Frames(fadeIn), signal.size());
    const std::size_t out = std::min(Frames(fadeOut), signal.size());
    for (std::size_t i = 0; i < in; ++i) signal[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (std::size_t i = 0; i < out; ++i)
        signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void LowPass(Signal& signal, double cutoff) {
    // The share of the gap to the input closed per sample, about 0.133 for a cutoff of 1000 Hz.
    const double a = 1.0 - std::exp(-2.0 * kPi * cutoff / kRate);
    double y = 0.0;
    for (float& s : signal) {
        y += a * (s - y);
        s = static_cast<float>(y);
    }
}

void HighPass(Signal& signal, double cutoff) {
    const double a = 1.0 - std::exp(-2.0 * kPi * cutoff / kRate);
    double low = 0.0;
    for (float& s : signal) {
        low += a * (s - low);
        // What the low-pass has tracked is subtracted, leaving the fast changes.
        s = static_cast<float>(s - low);
    }
}

// `source` must not be `target` itself, as the resize would change both.
void MixInto(Signal& target, const Signal& source, double atSeconds, double gain) {
    const std::size_t at = Frames(atSeconds);
    if (target.size() < at + source.size()) target.resize(at + source.size(), 0.0f);
    for (std::size_t i = 0; i < source.size(); ++i) target[at + i] += static_cast<float>(gain * source[i]);
}

Signal CrossfadeLoop(const Signal& rendered, double seconds, double fade) {
    const std::size_t length = Frames(seconds);
    // The fade can use only what was rendered past the loop end: 5 s rendered for a 4 s loop with
    // a 2 s fade overlaps 1 s. `fade` must not exceed `seconds`, because the blend writes into the
    // loop's start.
    const std::size_t overlap = std::min(Frames(fade), rendered.size() - std::min(rendered.size(), length));
    Signal loop(rendered.begin(),
                rendered.begin() + static_cast<std::ptrdiff_t>(std::min(length, rendered.size())));
    for (std::size_t i = 0; i < overlap; ++i) {
        // Equal-power: the carried-over tail fades out while the loop's own start fades in.
        const double x = (static_cast<double>(i) + 0.5) / static_cast<double>(overlap);
        const double in = std::sin(0.5 * kPi * x);
        const double out = std::cos(0.5 * kPi * x);
        // At i = 0 the tail has nearly full weight, so the loop opens close to rendered[length],
        // the sample that followed its last one.
        loop[i] = static_cast<float>(in * rendered[i] + out * rendered[length + i]);
    }
    return loop;
}

double Peak(const Signal& signal) {
    double peak = 0.0;
    for (float s : signal) peak = std::max(peak, static_cast<double>(std::fabs(s)));
    return peak;
}

double Rms(const Signal& signal) {
    if (signal.empty()) return 0.0;
    double sum = 0.0;
    for (float s : signal) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(signal.size()));
}

void Level(Signal& signal, double rmsDb, double peakDb) {
    const double rms = Rms(signal);
    const double peak = Peak(signal);
    if (rms <= 0.0 || peak <= 0.0) return;
    // The smaller gain meets both limits. With RMS 0.05, peak 0.8 and targets of -20 and -1 dB,
    // the choices are 2.0 and about 1.11, so the peak decides.
    const double gain = std::min(DbToGain(rmsDb) / rms, DbToGain(peakDb) / peak);
    for (float& s : signal) s = static_cast<float>(s * gain);
}

std::vector<std::int16_t> ToPcm(const Signal& signal) {
    std::vector<std::int16_t> pcm(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(signal[i], -1.0f, 1.0f) * 32767.0f));
    return pcm;
}

}  // namespace soundgen
