/*
 * Plays clips through a headless backend and a virtual clock, so the tests check timing, volume
 * and voice ownership without waiting for real time. The fixture installs a fresh backend before
 * each test, keeps the one it replaced, and puts it back once the scene is cleared. Tests create
 * sources in the scene, advance time one frame at a time through the loop, then read the source's
 * own state or ask the backend about the source's voice.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// A mono clip of exactly `seconds` at 1 kHz.
std::shared_ptr<const AudioClip> ClipOf(double seconds, std::string name = "tone") {
    // The product is truncated to whole samples: 0.25 s gives 250 samples, and at 1000 mono
    // samples per second that is again 0.25 s.
    return AudioClip::Create(std::move(name), 1000, 1,
                             std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 1000), 100));
}

class AudioSourceTest : public ::testing::Test {
  protected:
    // The raw pointer is taken before ownership moves into Audio::Use, because `owned` is null
    // afterwards.
    AudioSourceTest() {
        auto owned = std::make_unique<engine::HeadlessAudio>();
        headless = owned.get();
        previous = engine::Audio::Use(std::move(owned));
    }
    // The order matters: the sources must go while the headless backend is still installed. The
    // second line discards the pointer that Use returns, which destroys that backend.
    ~AudioSourceTest() override {
        scene.Clear();
        engine::Audio::Use(std::move(previous));
    }
    AudioSource& NewSource() { return scene.CreateGameObject("source").AddComponent<AudioSource>(); }
    void Advance(float seconds) { loop.RunFrame(seconds); }

    engine::Scene scene;
    engine::VirtualClock clock;
    engine::Loop loop{scene, clock};
    engine::HeadlessAudio* headless = nullptr;
    std::unique_ptr<engine::AudioBackend> previous;
};

TEST_F(AudioSourceTest, OneShotPlaysForExactlyItsLengthOnTheVirtualClock) {
    AudioSource& source = NewSource();
    source.SetClip(ClipOf(1.0));
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    Advance(0.5f);
    Advance(0.25f);
    Advance(0.125f);
    // The steps are powers of two, so their sums are exact in floating point: 0.5 + 0.25 + 0.125 +
    // 0.0625 = 0.9375, and one more 0.0625 lands on 1.0 with no rounding error.
    Advance(0.0625f);
    EXPECT_TRUE(source.isPlaying()) << "0.9375 s of a 1 s clip";
    Advance(0.0625f);
    EXPECT_FALSE(source.isPlaying()) << "the clip ended at 1 s";
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginningAndStopEndsAtOnce) {
    AudioSource& source = NewSource();
    source.SetClip(ClipOf(1.0));
    source.Play();
    Advance(0.75f);
    source.Play();
    Advance(0.75f);
    EXPECT_TRUE(source.isPlaying()) << "restarted 0.75 s ago";
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, LoopPlaysUntilStopped) {
    AudioSource& source = NewSource();
    source.SetClip(ClipOf(0.25));
    source.SetLoop(true);
    source.Play();
    // Forty frames of 0.25 s make 10 s, forty times the clip's length, and each frame ends exactly
    // on a clip boundary.
    for (int i = 0; i < 40; ++i) Advance(0.25f);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlays) {
    AudioSource& source = NewSource();
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    source.SetClip(ClipOf(1.0));
    source.Play();
    source.SetClip(nullptr);
    EXPECT_FALSE(source.isPlaying()) << "changing the clip stops the old one";
    source.Play();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, VolumeIsClampedAndReachesThePlayingVoice) {
    AudioSource& source = NewSource();
    source.SetClip(ClipOf(1.0));
    source.SetVolume(0.4f);
    source.Play();
    EXPECT_FLOAT_EQ(headless->volumeOf(source.voice()), 0.4f);
    source.SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source.volume(), 1.0f);
    EXPECT_FLOAT_EQ(headless->volumeOf(source.voice()), 1.0f);
    source.SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(headless->volumeOf(source.voice()), 0.0f);
}

TEST_F(AudioSourceTest, EachSourceHasItsOwnVoiceAndGivesItBackWhenDestroyed) {
    AudioSource& a = NewSource();
    AudioSource& b = NewSource();
    AudioSource& c = NewSource();
    EXPECT_EQ(headless->voiceCount(), 3);
    EXPECT_NE(a.voice(), b.voice());
    a.SetClip(ClipOf(1.0));
    b.SetClip(ClipOf(1.0));
    a.Play();
    b.Play();
    a.Stop();
    EXPECT_TRUE(b.isPlaying()) << "stopping one source leaves the others";
    // The voice number is saved first, because `c` dangles once its object is destroyed.
    const int freed = c.voice();
    scene.DestroyImmediate(c.gameObject());
    EXPECT_EQ(headless->voiceCount(), 2);
    EXPECT_EQ(NewSource().voice(), freed) << "a returned voice is reused";
}

TEST_F(AudioSourceTest, ASourceMovesToABackendInstalledAfterIt) {
    AudioSource& source = NewSource();
    source.SetClip(ClipOf(1.0));
    source.Play();
    auto replacement = std::make_unique<engine::HeadlessAudio>();
    engine::HeadlessAudio& next = *replacement;
    auto old = engine::Audio::Use(std::move(replacement));
    EXPECT_FALSE(source.isPlaying()) << "the old backend's voice is not the new one's";
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(next.voiceCount(), 1);
    EXPECT_EQ(next.clipOf(source.voice()), source.clip().get());
    // Reinstalls the fixture's backend, so that `headless` is the current one again at teardown.
    // The returned replacement is destroyed here, so `next` must not be used after this line.
    engine::Audio::Use(std::move(old));
}

}  // namespace
