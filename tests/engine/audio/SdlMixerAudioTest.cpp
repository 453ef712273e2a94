// The SDL_mixer backend on SDL's dummy driver (ctest sets SDL_AUDIODRIVER=dummy), and the fallback when no
// device opens.

#include "engine/platform/sdl/SdlMixerAudio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/sdl/AudioDevice.h"

namespace {

using engine::AudioClip;

TEST(SdlMixerAudioTest, OneMixerChannelPerVoiceGrowingWithTheSources) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // SDL's silent driver unless the runner chose another
    std::string error;
    auto audio = engine::SdlMixerAudio::Open(error);
    ASSERT_TRUE(audio) << error;
    EXPECT_EQ(audio->mixerChannels(), 0);
    const int a = audio->AddVoice();
    const int b = audio->AddVoice();
    const int c = audio->AddVoice();
    EXPECT_EQ(audio->mixerChannels(), 3);
    // Removing a voice keeps its mixer channel allocated. The next AddVoice takes that number
    // instead of growing the mixer, so the count stays at 3.
    audio->RemoveVoice(b);
    EXPECT_EQ(audio->AddVoice(), b) << "a returned channel is reused";
    EXPECT_EQ(audio->mixerChannels(), 3);

    // Two seconds of a quiet 8 kHz mono tone: converted to the device format and played.
    std::vector<std::int16_t> samples(16000);
    // A sawtooth from 0 to 1950 that repeats every 40 samples, which is 200 Hz at 8000 samples per
    // second.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>((i % 40) * 50);
    const auto clip = AudioClip::Create("tone", 8000, 1, std::move(samples));
    audio->Play(a, clip, 0.5f, false);
    audio->Play(c, clip, 0.5f, true);
    EXPECT_TRUE(audio->IsPlaying(a));
    EXPECT_TRUE(audio->IsPlaying(c));
    // Number `b` is in use again after the second AddVoice, but nothing was played on it.
    EXPECT_FALSE(audio->IsPlaying(b));
    audio->Stop(a);
    EXPECT_FALSE(audio->IsPlaying(a));
    EXPECT_TRUE(audio->IsPlaying(c));
    EXPECT_FALSE(audio->IsPlaying(99)) << "a voice never handed out";
}

TEST(SdlMixerAudioTest, EverySourceAddedToTheSceneGetsItsOwnMixerChannel) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string error;
    auto opened = engine::SdlMixerAudio::Open(error);
    ASSERT_TRUE(opened) << error;
    // The reference is taken before `opened` is moved from. It stays usable while this backend is
    // installed, which is until the last line of the test.
    engine::SdlMixerAudio& audio = *opened;
    engine::Audio::Use(std::move(opened));
    {
        // The inner scope ends the scene's life before the backend is replaced, so no source
        // outlives the backend that holds its channel.
        engine::Scene scene;
        std::vector<engine::AudioSource*> sources;
        // Twelve is more than the eight channels SDL_mixer allocates by default, so the count has
        // to follow the sources.
        for (int i = 0; i < 12; ++i)
            sources.push_back(&scene.CreateGameObject("source").AddComponent<engine::AudioSource>());
        EXPECT_EQ(audio.mixerChannels(), 12);
        sources[11]->SetClip(AudioClip::Create("tick", 8000, 1, std::vector<std::int16_t>(8000, 100)));
        sources[11]->Play();
        EXPECT_TRUE(sources[11]->isPlaying());
        EXPECT_FALSE(sources[10]->isPlaying());
        scene.Clear();
        EXPECT_EQ(audio.voiceCount(), 0) << "destroyed sources give their channels back";
    }
    engine::Audio::Use(nullptr);
}

TEST(SdlMixerAudioTest, WithoutADeviceTheGameFallsBackToHeadlessWithAWarning) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied into a string because the pointer from getenv may become invalid after the next
    // setenv.
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::LogCapture log;
    const bool opened = engine::AudioDevice::OpenOrFallBack();
    // The variable is restored straight after the call, so later tests in this process see the
    // earlier environment. If it was absent it is unset, since an empty value is not the same as
    // no value.
    if (before) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    EXPECT_FALSE(opened);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no audio device opened")) << "warning logged";
    // The pointer form of dynamic_cast yields null for another type, so this checks which backend
    // is installed.
    EXPECT_NE(dynamic_cast<engine::HeadlessAudio*>(&engine::Audio::Get()), nullptr);
    engine::Audio::Use(nullptr);
}

}  // namespace
