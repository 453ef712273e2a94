#include "tools/soundgen/Effects.h"

#include <cmath>

namespace soundgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Equal-tempered pitch of a MIDI note number.
double Pitch(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}
Curve Constant(double value) {
    return [value](double) { return value; };
}
// Exponential glide from `from` to `to` Hz over `seconds`, then holding `to`.
Curve Glide(double from, double to, double seconds) {
    return [=](double t) { return from * std::pow(to / from, std::min(t / seconds, 1.0)); };
}

// Effects sit 6 dB above the music's level, short ones are capped by their peak.
constexpr double kEffectRms = -16.0;
constexpr double kPeakCap = -1.0;

Signal ButtonClick() {
    // A short, bright tick: a 2 kHz blip that dies in 40 ms over a 5 ms burst of high noise.
    Signal s = Tone(0.06, Constant(2000.0), {1.0, 0.0, 0.3});
    Shape(s, Pluck(0.001, 0.04));
    Signal tick = Noise(0.006, 7);
    HighPass(tick, 3000.0);
    Shape(tick, Pluck(0.0005, 0.005));
    MixInto(s, tick, 0.0, 0.6);
    FadeEdges(s, 0.0005, 0.005);
    Level(s, kEffectRms - 4.0, kPeakCap - 2.0);
    return s;
}

// Two quick bell-square notes rising a fourth: the coin. Variants differ in pitch so runs of coins do not
// sound mechanical.
Signal Coin(int firstNote, int secondNote) {
    Signal s;
    const auto note = [](int midi, double seconds) {
        Signal n = Tone(seconds, Constant(Pitch(midi)), SquarePartials(9));
        Shape(n, Pluck(0.002, seconds));
        return n;
    };
    MixInto(s, note(firstNote, 0.08), 0.0, 0.8);
    MixInto(s, note(secondNote, 0.30), 0.07);
    LowPass(s, 7000.0);
    FadeEdges(s, 0.001, 0.02);
    Level(s, kEffectRms - 2.0, kPeakCap);
    return s;
}

Signal PlayerFall() {
    // A falling whistle into a low thud with a scatter of noise: knocked off the board.
    Signal s = Tone(0.7, Glide(900.0, 90.0, 0.7), SawPartials(6));
    Shape(s, [](double t) { return std::min(t / 0.01, 1.0) * (1.0 - t / 0.7); });
    LowPass(s, 2500.0);
    Signal thud = Tone(0.35, Glide(120.0, 45.0, 0.3), SinePartials());
    Shape(thud, Pluck(0.003, 0.35));
    Signal crash = Noise(0.4, 11);
    LowPass(crash, 1800.0);
    Shape(crash, Pluck(0.002, 0.4));
    MixInto(s, thud, 0.55, 1.2);
    MixInto(s, crash, 0.55, 0.7);
    FadeEdges(s, 0.002, 0.03);
    Level(s, kEffectRms, kPeakCap);
    return s;
}

// A bell: sine with a slightly inharmonic upper partial, ringing out.
Signal Bell(int midi, double seconds) {
    const double f = Pitch(midi);
    Signal s = Tone(seconds, Constant(f), SinePartials());
    Signal upper = Tone(seconds, Constant(f * 2.76), SinePartials());
    Shape(upper, Pluck(0.001, seconds * 0.4));
    MixInto(s, upper, 0.0, 0.35);
    Shape(s, Pluck(0.003, seconds));
    return s;
}

Signal RewardPopup() {
    // A rising major arpeggio of bells with a shimmer on top: something new to have.
    Signal s;
    const int notes[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) MixInto(s, Bell(notes[i], 0.9), 0.07 * i, 0.7);
    Signal shimmer = Noise(0.6, 23);
    HighPass(shimmer, 6000.0);
    Shape(shimmer, [](double t) { return 0.15 * std::sin(kPi * t / 0.6); });
    MixInto(s, shimmer, 0.25);
    FadeEdges(s, 0.001, 0.05);
    Level(s, kEffectRms, kPeakCap);
    return s;
}

// The board's hover engine: a low hum whose every partial and wobble completes whole cycles in the loop's
// 2 s (frequencies are multiples of 0.5 Hz), so it repeats without a seam, plus airy noise.
constexpr double kEngineLoop = 2.0;

Signal BoardEngine() {
    Signal hum(Frames(kEngineLoop), 0.0f);
    struct Partial {
        double hz;
        double gain;
    };
    const Partial partials[] = {{55.0, 1.0}, {55.5, 0.6}, {110.0, 0.5}, {165.0, 0.25}, {220.5, 0.12}};
    for (const Partial& p : partials)
        MixInto(hum, Tone(kEngineLoop, Constant(p.hz), SinePartials()), 0.0, p.gain);
    // Noise does not repeat by itself: render it longer and crossfade its overhang into the start.
    Signal air = Noise(kEngineLoop + 0.25, 31);
    LowPass(air, 700.0);
    LowPass(air, 700.0);  // twice: a softer, darker hiss
    HighPass(air, 150.0);
    MixInto(hum, CrossfadeLoop(air, kEngineLoop, 0.25), 0.0, 0.6);
    // A 4 Hz flutter: 8 whole cycles per loop.
    Shape(hum, [](double t) { return 0.85 + 0.15 * std::sin(2.0 * kPi * 4.0 * t); });
    Level(hum, kEffectRms - 4.0, kPeakCap - 2.0);
    return hum;
}

// A short brassy stab: sawtooth with its highs rolled off.
Signal Brass(int midi, double seconds) {
    Signal s = Tone(
        seconds, [f = Pitch(midi)](double t) { return f * (1.0 + 0.004 * std::sin(2 * kPi * 5.5 * t)); },
        SawPartials(14));
    LowPass(s, 3200.0);
    Shape(s, [seconds](double t) { return std::min(t / 0.02, 1.0) * std::exp(-2.0 * t / seconds); });
    FadeEdges(s, 0.0, 0.03);
    return s;
}

Signal Win() {
    // Fanfare: G4 C5 E5, then a held C major chord.
    Signal s;
    MixInto(s, Brass(67, 0.2), 0.00);
    MixInto(s, Brass(72, 0.2), 0.15);
    MixInto(s, Brass(76, 0.2), 0.30);
    for (int note : {72, 76, 79, 84}) MixInto(s, Brass(note, 1.2), 0.45, 0.6);
    FadeEdges(s, 0.002, 0.1);
    Level(s, kEffectRms, kPeakCap);
    return s;
}

Signal Lose() {
    // Three sagging steps down and a long droop: the classic "wah wah wah waah".
    Signal s;
    const int notes[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) {
        Signal n = Tone(0.32, Constant(Pitch(notes[i])), SquarePartials(7));
        Shape(n, [](double t) { return std::min(t / 0.02, 1.0) * (1.0 - 0.6 * t / 0.32); });
        FadeEdges(n, 0.0, 0.03);  // each step ends softly, not with a click
        MixInto(s, n, 0.35 * i);
    }
    Signal last = Tone(
        0.9, [](double t) { return Pitch(64) * (1.0 - 0.06 * t) * (1.0 + 0.01 * std::sin(2 * kPi * 6 * t)); },
        SquarePartials(7));
    Shape(last, [](double t) { return std::min(t / 0.02, 1.0) * (1.0 - t / 0.9); });
    MixInto(s, last, 1.05);
    LowPass(s, 2200.0);
    FadeEdges(s, 0.002, 0.05);
    Level(s, kEffectRms, kPeakCap);
    return s;
}

Signal Start() {
    // A rising whoosh that lands on a bright beep: go.
    Signal whoosh = Noise(0.5, 41);
    LowPass(whoosh, 3000.0);
    // Swells to the beep, then dies in 40 ms rather than stopping dead.
    Shape(whoosh, [](double t) { return (t / 0.5) * (t / 0.5) * std::min(1.0, (0.5 - t) / 0.04); });
    Signal sweep = Tone(0.5, Glide(200.0, 800.0, 0.5), SawPartials(5));
    Shape(sweep, [](double t) { return 0.4 * t / 0.5; });
    FadeEdges(sweep, 0.0, 0.04);
    MixInto(whoosh, sweep, 0.0);
    Signal beep = Tone(0.3, Constant(Pitch(84)), {1.0, 0.0, 0.2});
    Shape(beep, Pluck(0.003, 0.3));
    MixInto(whoosh, beep, 0.5, 1.5);
    FadeEdges(whoosh, 0.002, 0.03);
    Level(whoosh, kEffectRms, kPeakCap);
    return whoosh;
}

Signal HumanJump() {
    // An upward "hup": a quick rising tone with a breath of noise.
    Signal s = Tone(0.25, Glide(220.0, 660.0, 0.18), {1.0, 0.4, 0.15});
    Shape(s, [](double t) { return std::min(t / 0.01, 1.0) * std::exp(-9.0 * t); });
    Signal breath = Noise(0.12, 53);
    LowPass(breath, 2500.0);
    Shape(breath, Pluck(0.005, 0.12));
    MixInto(s, breath, 0.0, 0.3);
    FadeEdges(s, 0.002, 0.02);
    Level(s, kEffectRms, kPeakCap);
    return s;
}

}  // namespace

std::vector<Effect> MakeEffects() {
    std::vector<Effect> effects;
    effects.push_back({"ButtonClick", ButtonClick()});
    effects.push_back({"PickUpCoin1", Coin(83, 88)});  // B5 → E6
    effects.push_back({"PickUpCoin2", Coin(85, 90)});  // C#6 → F#6
    effects.push_back({"PickUpCoin3", Coin(88, 93)});  // E6 → A6
    effects.push_back({"PlayerFall", PlayerFall()});
    effects.push_back({"RewardPopup", RewardPopup()});
    effects.push_back({"BoardEngine", BoardEngine(), true});
    effects.push_back({"Win", Win()});
    effects.push_back({"Lose", Lose()});
    effects.push_back({"Start", Start()});
    effects.push_back({"HumanJump", HumanJump()});
    return effects;
}

}  // namespace soundgen
