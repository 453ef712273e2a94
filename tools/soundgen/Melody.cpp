#include "tools/soundgen/Melody.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "tools/soundgen/Signal.h"

namespace soundgen {

namespace {

constexpr double kBeatsPerMinute = 96.0;
constexpr int kBars = 16;
constexpr int kBeatsPerBar = 4;
constexpr double kTailSeconds = 4.0;  // reverb and release after the last bar

double BeatSeconds() {
    return 60.0 / kBeatsPerMinute;
}
double LoopSeconds() {
    return kBars * kBeatsPerBar * BeatSeconds();
}

struct NoteEvent {
    double beat;
    double beats;
    int channel;
    int key;
    int velocity;
};

// MIDI channels and General MIDI programs (0-based).
constexpr int kLead = 0, kArp = 1, kBass = 2, kPad = 3, kDrums = 9;
constexpr int kLeadProgram = 80;  // Lead 1 (square)
constexpr int kArpProgram = 4;    // Electric Piano 1
constexpr int kBassProgram = 38;  // Synth Bass 1
constexpr int kPadProgram = 89;   // Pad 2 (warm)
constexpr int kKick = 36, kSnare = 38, kClosedHat = 42, kOpenHat = 46;

struct Chord {
    int root;  // MIDI note in octave 3
    int third;
    int fifth;
};
// Am F C G | Am F C G | F G Em Am | F G E E — the last E leads back into the opening A minor.
const Chord kChords[kBars] = {
    {57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60},
    {48, 52, 55}, {55, 59, 62}, {53, 57, 60}, {55, 59, 62}, {52, 55, 59}, {57, 60, 64},
    {53, 57, 60}, {55, 59, 62}, {52, 56, 59}, {52, 56, 59},
};

// The tune, bar by bar: (key, beats), key 0 is a rest. Every bar adds up to four beats.
struct Step {
    int key;
    double beats;
};
const std::vector<Step> kTune[kBars] = {
    {{76, 1}, {72, 0.5}, {74, 0.5}, {76, 1}, {69, 1}},
    {{77, 1.5}, {76, 0.5}, {72, 1}, {69, 1}},
    {{79, 1}, {76, 0.5}, {74, 0.5}, {72, 1}, {76, 1}},
    {{74, 2}, {71, 1}, {74, 1}},
    {{76, 1}, {81, 1}, {79, 0.5}, {76, 0.5}, {72, 1}},
    {{77, 1}, {81, 1}, {79, 1}, {77, 1}},
    {{76, 1}, {79, 0.5}, {76, 0.5}, {74, 1}, {72, 1}},
    {{71, 2}, {74, 2}},
    {{81, 1.5}, {79, 0.5}, {77, 1}, {72, 1}},
    {{79, 1.5}, {77, 0.5}, {74, 1}, {71, 1}},
    {{76, 1}, {79, 1}, {83, 1}, {79, 1}},
    {{81, 3}, {0, 1}},
    {{84, 1}, {81, 1}, {77, 1}, {81, 1}},
    {{83, 1}, {79, 1}, {74, 1}, {79, 1}},
    {{80, 1}, {76, 1}, {71, 1}, {76, 1}},
    {{80, 2}, {71, 1}, {0, 1}},
};

std::vector<NoteEvent> Score() {
    std::vector<NoteEvent> notes;
    for (int bar = 0; bar < kBars; ++bar) {
        const double start = bar * kBeatsPerBar;
        const Chord& c = kChords[bar];
        // Lead: the tune, a touch shorter than written so repeated notes articulate.
        double at = start;
        for (const Step& s : kTune[bar]) {
            if (s.key != 0) notes.push_back({at, s.beats * 0.92, kLead, s.key, 84});
            at += s.beats;
        }
        // Arpeggio: chord tones in eighths, an octave up, rising and falling.
        const int arp[8] = {c.root + 12,  c.third + 12, c.fifth + 12, c.root + 24,
                            c.fifth + 12, c.third + 12, c.root + 12,  c.third + 12};
        for (int i = 0; i < 8; ++i)
            notes.push_back({start + 0.5 * i, 0.45, kArp, arp[i], i % 2 == 0 ? 62 : 50});
        // Bass: root in eighths with an octave jump on the offbeat of beats 2 and 4.
        for (int i = 0; i < 8; ++i) {
            const int key = c.root - 12 + ((i == 3 || i == 7) ? 12 : 0);
            notes.push_back({start + 0.5 * i, 0.4, kBass, key, i % 2 == 0 ? 96 : 78});
        }
        // Pad: the whole chord under the bar.
        for (int key : {c.root, c.third, c.fifth}) notes.push_back({start, 3.9, kPad, key, 52});
        // Drums: kick on 1 and 3 (and the and of 3), snare on 2 and 4, hats in eighths, an open hat to end
        // each four-bar phrase.
        for (double beat : {0.0, 2.0, 2.5}) notes.push_back({start + beat, 0.25, kDrums, kKick, 100});
        for (double beat : {1.0, 3.0}) notes.push_back({start + beat, 0.25, kDrums, kSnare, 88});
        for (int i = 0; i < 8; ++i) {
            const bool open = bar % 4 == 3 && i == 7;
            notes.push_back(
                {start + 0.5 * i, 0.25, kDrums, open ? kOpenHat : kClosedHat, i % 2 == 0 ? 64 : 44});
        }
    }
    return notes;
}

struct SynthEvent {
    std::size_t frame;
    bool on;
    int channel;
    int key;
    int velocity;
};

struct FluidDeleter {
    void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
    void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
};

}  // namespace

bool RenderMelody(const std::string& soundfontPath, StereoSignal& out, std::string& error) {
    std::unique_ptr<fluid_settings_t, FluidDeleter> settings(new_fluid_settings());
    if (!settings) {
        error = "FluidSynth settings could not be made";
        return false;
    }
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kRate);
    fluid_settings_setnum(settings.get(), "synth.gain", 0.4);
    fluid_settings_setint(settings.get(), "synth.reverb.active", 1);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 1);
    std::unique_ptr<fluid_synth_t, FluidDeleter> synth(new_fluid_synth(settings.get()));
    if (!synth) {
        error = "FluidSynth could not start";
        return false;
    }
    if (fluid_synth_sfload(synth.get(), soundfontPath.c_str(), 1) == FLUID_FAILED) {
        error = "soundfont '" + soundfontPath + "' could not be loaded";
        return false;
    }
    fluid_synth_program_change(synth.get(), kLead, kLeadProgram);
    fluid_synth_program_change(synth.get(), kArp, kArpProgram);
    fluid_synth_program_change(synth.get(), kBass, kBassProgram);
    fluid_synth_program_change(synth.get(), kPad, kPadProgram);
    fluid_synth_cc(synth.get(), kLead, 7, 92);  // channel volumes: the tune in front
    fluid_synth_cc(synth.get(), kArp, 7, 70);
    fluid_synth_cc(synth.get(), kBass, 7, 100);
    fluid_synth_cc(synth.get(), kPad, 7, 64);
    fluid_synth_cc(synth.get(), kArp, 10, 40);  // pan the arpeggio left, the pad right
    fluid_synth_cc(synth.get(), kPad, 10, 88);

    std::vector<SynthEvent> events;
    const double beat = BeatSeconds();
    for (const NoteEvent& n : Score()) {
        events.push_back({Frames(n.beat * beat), true, n.channel, n.key, n.velocity});
        events.push_back({Frames((n.beat + n.beats) * beat), false, n.channel, n.key, 0});
    }
    // Note-offs before note-ons at the same frame, so a repeated key restarts cleanly.
    std::stable_sort(events.begin(), events.end(), [](const SynthEvent& a, const SynthEvent& b) {
        return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
    });

    const std::size_t loopFrames = Frames(LoopSeconds());
    const std::size_t total = loopFrames + Frames(kTailSeconds);
    std::vector<float> left(total), right(total);
    std::size_t rendered = 0;
    std::size_t next = 0;
    while (rendered < total) {
        while (next < events.size() && events[next].frame <= rendered) {
            const SynthEvent& e = events[next++];
            if (e.on) {
                fluid_synth_noteon(synth.get(), e.channel, e.key, e.velocity);
            } else {
                fluid_synth_noteoff(synth.get(), e.channel, e.key);
            }
        }
        const std::size_t until = next < events.size() ? std::min(events[next].frame, total) : total;
        const int count = static_cast<int>(std::min<std::size_t>(until - rendered, 4096));
        fluid_synth_write_float(synth.get(), count, left.data() + rendered, 0, 1, right.data() + rendered, 0,
                                1);
        rendered += static_cast<std::size_t>(count);
    }

    // Fold what rings past the loop's end onto its start: played on, the next round starts under it.
    out.left.assign(left.begin(), left.begin() + static_cast<std::ptrdiff_t>(loopFrames));
    out.right.assign(right.begin(), right.begin() + static_cast<std::ptrdiff_t>(loopFrames));
    for (std::size_t i = loopFrames; i < total; ++i) {
        out.left[i - loopFrames] += left[i];
        out.right[i - loopFrames] += right[i];
    }
    return true;
}

}  // namespace soundgen
