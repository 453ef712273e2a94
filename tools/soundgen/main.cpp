// zedavavo-soundgen: renders the game's sound catalogue to WAV files, and checks rendered files.
//   zedavavo-soundgen render OUTDIR SOUNDFONT   effects by synthesis, the melody through FluidSynth
//   zedavavo-soundgen check DIR                 length, peak, RMS and clipping per clip, the seam of loops;
//                                               fails when a clip is missing, clipped, or a loop clicks
// The build runs `render` into the build tree; the game loads the files from there at start-up.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"
#include "tools/soundgen/ClipCheck.h"
#include "tools/soundgen/Effects.h"
#include "tools/soundgen/Melody.h"

namespace {

constexpr double kMusicRmsDb = -20.0;
constexpr double kMusicPeakDb = -1.0;
constexpr double kMelodyMinSeconds = 30.0;
constexpr double kMelodyMaxSeconds = 60.0;
// A seam that bends up to four times as sharply as the signal around it (in RMS) is ordinary movement, not a
// click; a jump of even a few percent of full scale in a hum scores in the hundreds.
constexpr double kMaxSeamRatio = 4.0;

struct Expected {
    const char* stem;
    bool loops;
};
const Expected kClips[] = {
    {"ButtonClick", false}, {"PickUpCoin1", false}, {"PickUpCoin2", false}, {"PickUpCoin3", false},
    {"PlayerFall", false},  {"RewardPopup", false}, {"BoardEngine", true},  {"MainMelody", true},
    {"Win", false},         {"Lose", false},        {"Start", false},       {"HumanJump", false},
};

bool Save(const std::string& dir, const std::string& stem, int channels, std::vector<std::int16_t> pcm) {
    std::string error;
    const auto clip = engine::AudioClip::Create(stem, soundgen::kRate, channels, std::move(pcm), &error);
    if (!clip || !engine::WavFile::Save(*clip, dir + "/" + stem + ".wav", error)) {
        std::fprintf(stderr, "zedavavo-soundgen: %s: %s\n", stem.c_str(), error.c_str());
        return false;
    }
    return true;
}

int Render(const std::string& dir, const std::string& soundfont) {
    std::filesystem::create_directories(dir);
    for (soundgen::Effect& e : soundgen::MakeEffects()) {
        if (!Save(dir, e.stem, 1, soundgen::ToPcm(e.signal))) return 1;
    }
    soundgen::StereoSignal melody;
    std::string error;
    if (!soundgen::RenderMelody(soundfont, melody, error)) {
        std::fprintf(stderr, "zedavavo-soundgen: MainMelody: %s\n", error.c_str());
        return 1;
    }
    // Level both channels by one gain, then interleave.
    soundgen::Signal both(melody.left);
    both.insert(both.end(), melody.right.begin(), melody.right.end());
    const double before = soundgen::Peak(both);
    soundgen::Level(both, kMusicRmsDb, kMusicPeakDb);
    const double gain = before > 0 ? soundgen::Peak(both) / before : 1.0;
    soundgen::Signal interleaved;
    interleaved.reserve(both.size());
    for (std::size_t i = 0; i < melody.left.size(); ++i) {
        interleaved.push_back(static_cast<float>(melody.left[i] * gain));
        interleaved.push_back(static_cast<float>(melody.right[i] * gain));
    }
    return Save(dir, "MainMelody", 2, soundgen::ToPcm(interleaved)) ? 0 : 1;
}

int Check(const std::string& dir) {
    int failures = 0;
    std::printf("| Clip | Length (s) | Peak (dBFS) | RMS (dBFS) | Clipped samples | Loop seam |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const Expected& e : kClips) {
        std::string error;
        const auto clip = engine::WavFile::Load(dir + "/" + e.stem + ".wav", error);
        if (!clip) {
            std::fprintf(stderr, "check: %s\n", error.c_str());
            ++failures;
            continue;
        }
        const soundgen::ClipMeasure m = soundgen::Measure(*clip);
        char seam[32] = "—";
        if (e.loops) std::snprintf(seam, sizeof seam, "%.2f", m.seamRatio);
        std::printf("| %s | %.3f | %.1f | %.1f | %lld | %s |\n", e.stem, m.seconds, m.peakDb, m.rmsDb,
                    m.clippedSamples, seam);
        if (m.clippedSamples > 0) {
            std::fprintf(stderr, "check: %s is clipped\n", e.stem);
            ++failures;
        }
        if (e.loops && m.seamRatio > kMaxSeamRatio) {
            std::fprintf(stderr, "check: %s clicks at its loop seam (%.2f)\n", e.stem, m.seamRatio);
            ++failures;
        }
        if (std::string(e.stem) == "MainMelody" &&
            (m.seconds < kMelodyMinSeconds || m.seconds > kMelodyMaxSeconds)) {
            std::fprintf(stderr, "check: MainMelody lasts %.1f s\n", m.seconds);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "render" && argc == 4) return Render(argv[2], argv[3]);
    if (command == "check" && argc == 3) return Check(argv[2]);
    std::fprintf(stderr, "usage: zedavavo-soundgen render OUTDIR SOUNDFONT | check DIR\n");
    return 2;
}
