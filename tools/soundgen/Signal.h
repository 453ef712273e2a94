#pragma once
// The small synthesis toolkit the game's sound effects are made with: mono float signals at one rate,
// oscillators with a frequency curve, noise, envelopes, one-pole filters, mixing and level control.

#include <cstdint>
#include <functional>
#include <vector>

namespace soundgen {

constexpr int kRate = 44100;

using Signal = std::vector<float>;
// A value over time: seconds since the start of the sound → value.
using Curve = std::function<double(double)>;

std::size_t Frames(double seconds);

// A sum of harmonics `partials` (amplitude of harmonic k+1 at index k) following the frequency curve; the
// harmonics above the Nyquist frequency are left out, so the tone does not alias.
Signal Tone(double seconds, const Curve& frequency, const std::vector<double>& partials);
std::vector<double> SinePartials();
// Band-limited sawtooth and square (odd harmonics) spectra with `count` harmonics.
std::vector<double> SawPartials(int count);
std::vector<double> SquarePartials(int count);

// Deterministic white noise in [-1, 1].
Signal Noise(double seconds, std::uint32_t seed);

// Multiplies the signal by the curve evaluated at each sample's time.
void Shape(Signal& signal, const Curve& gain);
// Attack linear to 1 over `attack` seconds, then exponential decay by 60 dB over `decay` seconds.
Curve Pluck(double attack, double decay);
// Linear fade in and out at both ends (avoids clicks at the edges of a clip).
void FadeEdges(Signal& signal, double fadeIn, double fadeOut);

// One-pole filters with the given cut-off in Hz.
void LowPass(Signal& signal, double cutoff);
void HighPass(Signal& signal, double cutoff);

// Adds `source` times `gain` into `target` starting at `atSeconds`, growing target as needed.
void MixInto(Signal& target, const Signal& source, double atSeconds, double gain = 1.0);

// Makes a loop of `seconds` from a signal rendered longer: the part past the loop end is crossfaded into its
// start (equal-power, which keeps the level of noise-like content), so the last sample leads into the first
// as the signal would have gone on.
Signal CrossfadeLoop(const Signal& rendered, double seconds, double fade);

double Peak(const Signal& signal);
double Rms(const Signal& signal);
// Scales to the RMS level `rmsDb` (dBFS) unless that would put the peak above `peakDb`, in which case the
// peak is set to `peakDb`.
void Level(Signal& signal, double rmsDb, double peakDb);

// Rounds to 16-bit PCM (values beyond full scale are clamped; Level keeps them inside).
std::vector<std::int16_t> ToPcm(const Signal& signal);

}  // namespace soundgen
