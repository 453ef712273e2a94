/*
 * Gives each sound test a manager whose sounds and waiting tasks move only when the test runs
 * frames. Requests reach the manager through its static channels; Frames and Wait then advance the
 * virtual clock and run the task scheduler in the loop's Tasks phase. The query helpers read the
 * manager's pool to tell which source is busy and whether it is heard. The backend, scheduler,
 * random state and sound switches are global, so construction sets them up and destruction clears
 * up after the test.
 */
#pragma once
// The game's sound manager wiring in a scene on the headless backend and a virtual clock, with a small
// catalogue of clips of known lengths. Frames advance the clock in 50 ms steps so that every 250 ms poll is
// seen exactly.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "content/SoundCatalogue.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Channel.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/audio/AudioSourceObject.h"
#include "game/audio/SoundManager.h"
#include "game/audio/SoundsStorage.h"

namespace sound_testing {

using game::SoundManager;
using game::SoundType;

// At 1000 samples a second on one channel, the sample count is the length in milliseconds: 0.3 s
// gives 300 samples. The samples are 1 rather than 0, though the tests only rely on the length.
inline std::shared_ptr<const engine::AudioClip> Clip(const char* name, double seconds) {
    return engine::AudioClip::Create(name, 1000, 1,
                                     std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 1000), 1));
}

inline engine::Prefab SourcePrefab() {
    return engine::Prefab("AudioSource",
                          [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                              engine::GameObject& object = scene.CreateGameObject("AudioSource", parent);
                              object.AddComponent<engine::AudioSource>();
                              object.AddComponent<game::AudioSourceObject>();
                              return object;
                          });
}

// A condition that never ends a continuous sound, so the sound stops only through a stop request,
// a switch or the end of its manager.
inline std::function<bool()> Always() {
    return [] { return true; };
}

class SoundFixture : public ::testing::Test {
  protected:
    // Five of these frames make one 250 ms poll interval.
    static constexpr float kFrame = 0.05f;

    // The backend, switches and catalogue are ready before the manager is built from them. The
    // fixed seed makes the random clip choices repeat from run to run.
    SoundFixture() {
        auto backend = std::make_unique<engine::HeadlessAudio>();
        audio = backend.get();
        engine::Audio::Use(std::move(backend));

        engine::Random::InitState(7);
        SoundManager::CanPlayMusic = SoundManager::CanPlaySounds = true;

        // The lengths are chosen against the 250 ms poll: the click ends before the first one and
        // a coin just after it. The second ButtonClick entry must never be chosen, since the first
        // entry of a type serves it.
        storage.someSounds = {
            {SoundType::ButtonClick, 0.8f, {Clip("click", 0.1)}},
            {SoundType::PickUpCoin, 1.0f, {Clip("coin1", 0.3), Clip("coin2", 0.3), Clip("coin3", 0.3)}},
            {SoundType::MainMelody, 0.6f, {Clip("melodyA", 40.0), Clip("melodyB", 40.0)}},
            {SoundType::BoardEngine, 0.5f, {Clip("engine", 2.0)}},
            {SoundType::PlayerFall, 1.0f, {nullptr}},  // its only clip is missing
            {SoundType::RewardPopup, 1.0f, {}},        // no clips at all
            {SoundType::ButtonClick, 0.1f, {Clip("shadowed", 9.0)}},
        };
        manager = &content::BuildSoundManager(scene, storage);
    }
    // The scene goes first, while the scheduler and backend its objects use are still there. The
    // switches are static and would otherwise carry a test's settings into the next one.
    ~SoundFixture() override {
        scene.Clear();
        engine::TaskScheduler::Reset();
        engine::Audio::Use(nullptr);
        SoundManager::CanPlayMusic = SoundManager::CanPlaySounds = true;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame(kFrame);
    }
    // Advances by whole frames covering `ms` milliseconds.
    void Wait(int ms) { Frames((ms + 49) / 50); }

    std::size_t PoolSize() const { return manager->audioSourceObjects().size(); }
    // Entries whose object was destroyed test false and are skipped, though they still count in
    // PoolSize.
    int BusyCount() const {
        int busy = 0;
        for (const auto& s : manager->audioSourceObjects()) busy += s && s->IsBusy ? 1 : 0;
        return busy;
    }
    // Returns the first busy source in pool order, or null. When several sources play the same
    // type, the later ones are not seen.
    game::AudioSourceObject* SourceOf(SoundType type) const {
        for (const auto& s : manager->audioSourceObjects())
            if (s && s->IsBusy && s->SourceSoundType() == type) return s.get();
        return nullptr;
    }
    // Stricter than SourceOf: a source held for a missing clip is busy but does not play.
    bool Plays(SoundType type) const {
        game::AudioSourceObject* s = SourceOf(type);
        return s && s->audioSource->isPlaying();
    }

    engine::Scene scene;
    engine::VirtualClock clock;
    engine::Loop loop{scene, clock};
    // Declared after loop, so it is destroyed before the loop it is connected to. Without this
    // handler the waiting tasks would never advance.
    engine::ScopedConnection tasks = loop.AddPhaseHandler(engine::Phase::Tasks, &engine::TaskScheduler::Run);
    // Not owned: the global audio slot holds the backend until the destructor replaces it.
    engine::HeadlessAudio* audio = nullptr;
    game::SoundsStorage storage;
    SoundManager* manager = nullptr;
};

}  // namespace sound_testing
