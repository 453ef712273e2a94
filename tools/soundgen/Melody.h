#pragma once
// The main melody: a 16-bar synth-pop loop in A minor at 96 beats per minute (40 s), written here as notes
// and rendered through FluidSynth with a General MIDI soundfont. The reverb and release that ring past the
// last bar are folded back onto the first, so the loop repeats as if it had been played on.

#include <string>
#include <vector>

namespace soundgen {

struct StereoSignal {
    std::vector<float> left;
    std::vector<float> right;
};

// Renders the melody with the soundfont at `soundfontPath`; false with the reason in `error` when FluidSynth
// cannot start or load it.
bool RenderMelody(const std::string& soundfontPath, StereoSignal& out, std::string& error);

}  // namespace soundgen
