/*
 * Checks how the sound manager picks pooled sources, starts and stops sounds, and ends the tasks
 * that watch them. A request raised on a static channel takes a free source; a task then polls it
 * and frees it when the sound ends, its condition fails or its switch goes off. Most timing here
 * follows from that 250 ms poll, so a test advances the virtual clock to just before or onto a
 * poll and then looks at the pool and the number of live tasks. A stop request frees the source at
 * once, but its task ends only at its next poll, which is why many tests wait before expecting no
 * tasks.
 */
#include "game/audio/SoundManager.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "engine/core/Log.h"
#include "tests/game/audio/SoundFixture.h"

namespace {

using engine::TaskScheduler;
using game::SoundManager;
using game::SoundType;
using sound_testing::Always;
using sound_testing::SoundFixture;

class SoundManagerTest : public SoundFixture {};

// The pool is filled when the manager is built, before any sound is asked for, and its objects are
// children of the audio parent.
TEST_F(SoundManagerTest, CreationBuildsTheDefaultPoolUnderTheAudioParent) {
    EXPECT_EQ(PoolSize(), 10u);
    EXPECT_EQ(manager->audioParent->children().size(), 10u);
    EXPECT_EQ(BusyCount(), 0);
    EXPECT_EQ(audio->voiceCount(), 10) << "one voice per pooled source";
}

TEST_F(SoundManagerTest, OneShotPlaysTheFirstEntrysClipAtItsVolumeAndFreesTheSourceAfterItEnds) {
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
    game::AudioSourceObject* source = SourceOf(SoundType::ButtonClick);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source, manager->audioSourceObjects()[0].get()) << "the first free source in pool order";
    EXPECT_EQ(source->audioSource->clip()->name(), "click");
    EXPECT_FLOAT_EQ(source->audioSource->volume(), 0.8f);
    EXPECT_FALSE(source->audioSource->loop());
    // Four frames bring the clock to 0.2 s, and the fifth below reaches the first poll at 0.25 s.
    Wait(200);
    EXPECT_TRUE(source->IsBusy) << "the 0.1 s clip ended, but the watcher polls every 250 ms";
    Wait(50);
    EXPECT_FALSE(source->IsBusy);
    EXPECT_EQ(source->SourceSoundType(), SoundType::None);
    EXPECT_EQ(TaskScheduler::LiveCount(), 0u);
}

TEST_F(SoundManagerTest, EachSwitchGovernsItsOwnSounds) {
    // Pairs the two switches with what should be heard, so both mixed settings run through the
    // same steps.
    struct Case {
        bool music;
        bool sounds;
        bool melodyPlays;
        bool effectsPlay;
    };
    for (const Case c : {Case{false, true, false, true}, Case{true, false, true, false}}) {
        SoundManager::CanPlayMusic = c.music;
        SoundManager::CanPlaySounds = c.sounds;
        SoundManager::PlaySomeSoundOnce.Raise(SoundType::MainMelody);
        EXPECT_EQ(Plays(SoundType::MainMelody), c.melodyPlays) << "melody once, music " << c.music;
        // Frees the one-shot melody first. Otherwise the continuous request below would find the
        // melody playing and the check could pass without it.
        manager->StopAllSound();
        SoundManager::PlaySomeSoundContinuous.Raise(SoundType::MainMelody, Always());
        EXPECT_EQ(Plays(SoundType::MainMelody), c.melodyPlays) << "melody continuous, music " << c.music;
        SoundManager::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
        EXPECT_EQ(Plays(SoundType::ButtonClick), c.effectsPlay) << "click, sounds " << c.sounds;
        SoundManager::PlaySomeSoundContinuous.Raise(SoundType::BoardEngine, Always());
        EXPECT_EQ(Plays(SoundType::BoardEngine), c.effectsPlay) << "engine, sounds " << c.sounds;
        manager->StopAllSound();
        Wait(250);  // the tasks see their sources freed and end
        EXPECT_EQ(TaskScheduler::LiveCount(), 0u);
    }
}

TEST_F(SoundManagerTest, OneShotsPlayingWhenTheSwitchGoesOffPlayToTheirEnd) {
    // The interval belongs to each source, so it is changed across the pool before one is picked.
    // The polls then fall at 0.1, 0.2 and 0.3 s, and the last coincides with the coin's end. At
    // 250 ms they would fall at 0.25 and 0.5 s.
    for (const auto& source : manager->audioSourceObjects()) source->dellayToCheskSoundMs = 100;
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::PickUpCoin);
    game::AudioSourceObject* coin = SourceOf(SoundType::PickUpCoin);
    ASSERT_NE(coin, nullptr);
    // For one-shots the switch is tested when the sound is requested, not while it plays.
    SoundManager::CanPlaySounds = false;
    Wait(250);
    EXPECT_TRUE(coin->audioSource->isPlaying()) << "0.25 s into a 0.3 s coin";
    Wait(50);
    EXPECT_FALSE(coin->IsBusy) << "freed by the source's own 100 ms poll at 0.3 s, not at the default 0.5 s";
}

TEST_F(SoundManagerTest, MusicOffStopsTheMelodyWithinOneIntervalAndOnAgainRestartsIt) {
    SoundManager::PlaySomeSoundContinuous.Raise(SoundType::MainMelody, Always());
    game::AudioSourceObject* source = SourceOf(SoundType::MainMelody);
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->audioSource->loop());
    Wait(1000);
    // The clock now stands at 1.1 s, between the polls at 1.0 and 1.25 s. The 250 ms wait below
    // reaches 1.35 s and so passes exactly one poll.
    Frames(2);  // switch off between two polls
    SoundManager::CanPlayMusic = false;
    EXPECT_TRUE(source->audioSource->isPlaying()) << "a running sound goes on until its task's next test";
    Wait(250);
    EXPECT_FALSE(source->audioSource->isPlaying());
    EXPECT_FALSE(source->IsBusy);
    EXPECT_EQ(TaskScheduler::LiveCount(), 0u);

    SoundManager::CanPlayMusic = true;
    std::set<std::string> clips;
    // Each round stops the melody before the next request, since a melody that still plays would
    // not be started again and its clip would not change. The fixed seed makes the twelve draws
    // repeatable.
    for (int i = 0; i < 12; ++i) {
        SoundManager::PlaySomeSoundContinuous.Raise(SoundType::MainMelody, Always());
        ASSERT_TRUE(Plays(SoundType::MainMelody));
        clips.insert(SourceOf(SoundType::MainMelody)->audioSource->clip()->name());
        manager->StopSomeSound(SoundType::MainMelody);
    }
    EXPECT_EQ(clips, (std::set<std::string>{"melodyA", "melodyB"})) << "either clip of the entry";
}

TEST_F(SoundManagerTest, AContinuousSoundThatAlreadyPlaysIsNotStartedAgain) {
    SoundManager::PlaySomeSoundContinuous.Raise(SoundType::MainMelody, Always());
    // Both counts are taken after the first start, so an unchanged play count shows that the
    // second request neither restarted the clip nor took another source.
    const auto plays = audio->playCount();
    const auto tasks = TaskScheduler::LiveCount();
    Wait(500);
    SoundManager::PlaySomeSoundContinuous.Raise(SoundType::MainMelody, Always());
    EXPECT_EQ(audio->playCount(), plays);
    EXPECT_EQ(BusyCount(), 1);
    EXPECT_EQ(TaskScheduler::LiveCount(), tasks) << "the second request ended at once";
}

TEST_F(SoundManagerTest, WhenAllTenSourcesAreBusyAnEleventhIsMadeAndKept) {
    // No frame runs between these requests, so each finds the earlier sources still busy and takes
    // a new one. The eleventh request has to grow the pool.
    for (int i = 0; i < 10; ++i) SoundManager::PlaySomeSoundOnce.Raise(SoundType::PickUpCoin);
    EXPECT_EQ(BusyCount(), 10);
    EXPECT_EQ(PoolSize(), 10u);
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
    EXPECT_EQ(PoolSize(), 11u);
    EXPECT_EQ(SourceOf(SoundType::ButtonClick), manager->audioSourceObjects()[10].get());
    EXPECT_EQ(audio->voiceCount(), 11);
    // The 0.3 s coins are still playing at the first poll at 0.25 s, so they are freed at the
    // second, at 0.5 s.
    Wait(500);
    EXPECT_EQ(BusyCount(), 0);
    EXPECT_EQ(PoolSize(), 11u) << "the pool never shrinks";
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
    EXPECT_EQ(SourceOf(SoundType::ButtonClick), manager->audioSourceObjects()[0].get());
}

TEST_F(SoundManagerTest, AConditionFalseAtTheCallStartsAndStopsTheSoundInTheSameCall) {
    int asked = 0;
    // The condition is first tested inside the call, after the clip has started. That gives one
    // play and one question with no frame run, and no task is left waiting.
    SoundManager::PlaySomeSoundContinuous.Raise(SoundType::BoardEngine, [&asked] {
        ++asked;
        return false;
    });
    EXPECT_EQ(audio->playCount(), 1) << "the sound was started";
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(BusyCount(), 0) << "and stopped again before the call returned";
    EXPECT_EQ(TaskScheduler::LiveCount(), 0u);
}

TEST_F(SoundManagerTest, StopChannelFreesTheEngineSoundAtOnceAndItsTaskEnds) {
    SoundManager::PlaySomeSoundContinuous.Raise(SoundType::MainMelody, Always());
    SoundManager::PlaySomeSoundContinuous.Raise(SoundType::BoardEngine, Always());
    game::AudioSourceObject* engineSource = SourceOf(SoundType::BoardEngine);
    ASSERT_NE(engineSource, nullptr);
    // Fifteen frames end exactly on a poll, so the engine's task has just tested and will not look
    // again for another 250 ms.
    Wait(750);
    SoundManager::StopSomeSoundNow.Raise(SoundType::BoardEngine);
    EXPECT_FALSE(engineSource->IsBusy);
    EXPECT_FALSE(engineSource->audioSource->isPlaying());
    EXPECT_TRUE(Plays(SoundType::MainMelody)) << "only that type stops";

    // The freed source is taken by a coin before the engine's task tests again: the task must leave it be.
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::PickUpCoin);
    // The melody holds source 0 and the engine held source 1, so the coin takes source 1 as the
    // first free one. The case depends on this reuse, hence the ASSERT.
    ASSERT_EQ(SourceOf(SoundType::PickUpCoin), engineSource);
    // Three tasks are live here: the melody's, the stopped engine's and the coin's. After five
    // frames only the engine's may be gone, since the 0.3 s coin is still playing at 0.25 s.
    const auto before = TaskScheduler::LiveCount();
    Frames(5);
    EXPECT_EQ(TaskScheduler::LiveCount(), before - 1) << "the engine's task ended at its next test";
    EXPECT_TRUE(Plays(SoundType::PickUpCoin)) << "without stopping the coin that took its source";
    EXPECT_TRUE(Plays(SoundType::MainMelody));
}

TEST_F(SoundManagerTest, HundredRunsOfTheEngineSoundLeaveNoTaskBehind) {
    for (int run = 0; run < 100; ++run) {
        SoundManager::PlaySomeSoundContinuous.Raise(SoundType::BoardEngine, Always());
        ASSERT_TRUE(Plays(SoundType::BoardEngine)) << "run " << run;
        // Runs through 0, 50, up to 300 ms. Most stops fall between polls, and 250 falls on one. A
        // new engine sound can therefore start while the previous run's task is still waiting, and
        // that task must not disturb it.
        Wait(run % 7 * 50);  // stop between polls and on them
        SoundManager::StopSomeSoundNow.Raise(SoundType::BoardEngine);
    }
    // One interval is enough for the tasks of the last runs to reach their next test and end.
    Wait(250);
    EXPECT_EQ(TaskScheduler::LiveCount(), 0u);
    EXPECT_EQ(PoolSize(), 10u);
    EXPECT_EQ(BusyCount(), 0);
}

TEST_F(SoundManagerTest, StopAllWithoutMelodyKeepsOnlyTheMusic) {
    SoundManager::PlaySomeSoundContinuous.Raise(SoundType::MainMelody, Always());
    SoundManager::PlaySomeSoundContinuous.Raise(SoundType::BoardEngine, Always());
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::PickUpCoin);
    // The engine and the coin are freed at once, whether continuous or one-shot, and the melody's
    // type alone is spared.
    SoundManager::StopAllSoundWithoutMelodyNow.Raise();
    EXPECT_EQ(BusyCount(), 1);
    EXPECT_TRUE(Plays(SoundType::MainMelody));
    SoundManager::StopAllSoundNow.Raise();
    EXPECT_EQ(BusyCount(), 0);
    Wait(250);
    EXPECT_EQ(TaskScheduler::LiveCount(), 0u);
}

TEST_F(SoundManagerTest, MissingClipsAndEntriesPlayNothing) {
    // The entry's chosen clip is missing: busy without sound; as a one-shot the watcher frees it at once.
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::PlayerFall);
    EXPECT_EQ(BusyCount(), 0);
    SoundManager::PlaySomeSoundContinuous.Raise(SoundType::PlayerFall, Always());
    game::AudioSourceObject* silent = SourceOf(SoundType::PlayerFall);
    ASSERT_NE(silent, nullptr) << "a continuous sound keeps the source busy";
    EXPECT_FALSE(silent->audioSource->isPlaying());
    // Frees the silent source so that the busy counts in the loop below start from zero.
    manager->StopSomeSound(SoundType::PlayerFall);
    // No clips, or no entry at all: the source stays free.
    for (SoundType type : {SoundType::RewardPopup, SoundType::HumanJump}) {
        SoundManager::PlaySomeSoundOnce.Raise(type);
        SoundManager::PlaySomeSoundContinuous.Raise(type, Always());
        EXPECT_EQ(BusyCount(), 0) << game::ToString(type);
    }
    // Covers the whole test: even the source that stayed busy never started a clip.
    EXPECT_EQ(audio->playCount(), 0);
    Wait(250);
    EXPECT_EQ(TaskScheduler::LiveCount(), 0u);
}

TEST_F(SoundManagerTest, FailuresAreLoggedWithTheExactTextAndEndOnlyThatSound) {
    engine::LogCapture log;
    int polls = 0;
    SoundManager::PlaySomeSoundContinuous.Raise(SoundType::BoardEngine, [&polls]() -> bool {
        // The condition is asked in the call itself, then at 0.25 s and at 0.5 s, so the third
        // question falls on the last frame of the 500 ms wait.
        if (++polls == 3) throw std::runtime_error("engine sensor lost");
        return true;
    });
    Wait(500);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(log.lines()[0].text, "Problem with SoundManager - engine sensor lost");
    EXPECT_EQ(TaskScheduler::LiveCount(), 0u) << "the failure ended the task";
    EXPECT_FALSE(Plays(SoundType::BoardEngine)) << "and stopped the loop nothing supervises any more";
    EXPECT_EQ(BusyCount(), 0);
    SoundManager::PlaySomeSoundContinuous.Raise(SoundType::BoardEngine, Always());
    EXPECT_TRUE(Plays(SoundType::BoardEngine)) << "a new request for that sound is taken";
    SoundManager::StopAllSoundNow.Raise();

    // Without a catalogue both kinds of request must fail inside the manager and be logged, not
    // throw out of Raise. Each adds one line with the same text, which makes three with the
    // earlier failure.
    manager->soundStorageSO = nullptr;
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
    SoundManager::PlaySomeSoundContinuous.Raise(SoundType::ButtonClick, Always());
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[1].text,
              "Problem with SoundManager - the sound manager has no sound catalogue (soundStorageSO)");
    EXPECT_EQ(log.lines()[2].text, log.lines()[1].text);
}

TEST_F(SoundManagerTest, DisablingUnsubscribesWhileTasksGoOnAndDestructionEndsThemWithoutTouchingSources) {
    SoundManager::PlaySomeSoundContinuous.Raise(SoundType::MainMelody, Always());
    game::AudioSourceObject* melody = SourceOf(SoundType::MainMelody);
    // Deactivating the object takes the manager off its channels but does not cancel its tasks, so
    // the melody goes on playing and being watched.
    manager->gameObject().SetActive(false);
    EXPECT_EQ(SoundManager::PlaySomeSoundOnce.ListenerCount(), 0u);
    EXPECT_EQ(SoundManager::StopAllSoundNow.ListenerCount(), 0u);
    Wait(1000);
    // The melody is still polled, so turning the music off must free it within the next interval
    // although the manager is inactive.
    SoundManager::CanPlayMusic = false;
    Wait(250);
    EXPECT_FALSE(melody->IsBusy) << "the task of a disabled manager still watches its switch";
    SoundManager::CanPlayMusic = true;

    manager->gameObject().SetActive(true);
    // Exactly one listener: enabling again must not subscribe twice, or each request would be
    // handled twice.
    EXPECT_EQ(SoundManager::PlaySomeSoundContinuous.ListenerCount(), 1u);
    SoundManager::PlaySomeSoundContinuous.Raise(SoundType::MainMelody, Always());
    melody = SourceOf(SoundType::MainMelody);
    ASSERT_NE(melody, nullptr);
    // Unlike deactivation, destroying the manager cancels its tasks. The source is still read
    // afterwards, so the pooled objects must not go with the manager, and cancellation must not
    // run the usual step that stops and frees a source.
    scene.DestroyImmediate(manager->gameObject());
    Wait(500);
    EXPECT_EQ(TaskScheduler::LiveCount(), 0u);
    EXPECT_TRUE(melody->IsBusy) << "a cancelled task leaves its source as it is";
    EXPECT_TRUE(melody->audioSource->isPlaying());
}

TEST_F(SoundManagerTest, ADestroyedPooledSourceEndsItsWatcherWithoutTouchingIt) {
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::PickUpCoin);
    EXPECT_EQ(TaskScheduler::LiveCount(), 1u);
    // The entry stays in the pool but no longer yields an object. The watcher has to notice that
    // at its next poll, and the search for a free source has to skip the entry and take index 1.
    scene.DestroyImmediate(manager->audioSourceObjects()[0]->gameObject());
    Wait(250);
    EXPECT_EQ(TaskScheduler::LiveCount(), 0u);
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
    EXPECT_EQ(SourceOf(SoundType::ButtonClick), manager->audioSourceObjects()[1].get())
        << "a destroyed source is passed over";
}

TEST_F(SoundManagerTest, OneShotClipsAreChosenAtRandomAmongTheVariants) {
    std::set<std::string> chosen;
    for (int i = 0; i < 30; ++i) {
        SoundManager::PlaySomeSoundOnce.Raise(SoundType::PickUpCoin);
        chosen.insert(SourceOf(SoundType::PickUpCoin)->audioSource->clip()->name());
        // Freeing the source each time matters because SourceOf returns the first busy coin. Left
        // playing, the first coin would be read in every round.
        manager->StopAllSound();
    }
    EXPECT_EQ(chosen, (std::set<std::string>{"coin1", "coin2", "coin3"}));
}

TEST_F(SoundManagerTest, APrefabWithoutAnAudioSourceObjectIsReportedAndPlaysNothing) {
    engine::LogCapture log;
    // Replaced after the pool of ten was built, so it matters only when the pool has to grow.
    manager->audioSourcePrefab =
        engine::Prefab("Broken", [](engine::Scene& s, engine::Transform* parent) -> engine::GameObject& {
            return s.CreateGameObject("Broken", parent);
        });
    // Ten coins use up the existing sources, and the click then forces a new one to be made from
    // the broken prefab.
    for (int i = 0; i < 10; ++i) SoundManager::PlaySomeSoundOnce.Raise(SoundType::PickUpCoin);
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
    // The object without the component must not be added to the pool. The failure is logged twice,
    // once for the prefab and once for the request that got no source.
    EXPECT_EQ(PoolSize(), 10u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "made no AudioSourceObject"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "Problem with SoundManager - no free audio source and the pool cannot grow"));
}

}  // namespace
