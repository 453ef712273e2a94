/*
 * Checks that the catalogue finds a sound's entry by type and passes play requests on to the sound
 * manager's static channels. No manager exists here; a plain listener subscribes to the channels
 * in its place and records what arrives.
 */
#include "game/audio/SoundsStorage.h"

#include <gtest/gtest.h>

#include "game/audio/SoundManager.h"

namespace {

using game::SoundManager;
using game::SoundType;

// Stands in for the manager at the receiving end. Its two methods match the channels' argument
// lists, and the last condition is kept so that a test can call it.
struct Listener {
    void Once(SoundType type) { onces.push_back(type); }
    void Continuous(SoundType type, std::function<bool()> factor) {
        continuous.push_back(type);
        lastFactor = std::move(factor);
    }
    std::vector<SoundType> onces, continuous;
    std::function<bool()> lastFactor;
};

TEST(SoundsStorageTest, TheFirstEntryOfATypeServesIt) {
    game::SoundsStorage storage;
    // Win appears twice with different volumes, so reading 0.3 rather than 0.9 shows that the
    // first entry wins.
    storage.someSounds = {
        {SoundType::Win, 0.3f, {}}, {SoundType::Lose, 0.4f, {}}, {SoundType::Win, 0.9f, {}}};
    ASSERT_NE(storage.GetConcreteSound(SoundType::Win), nullptr);
    EXPECT_FLOAT_EQ(storage.GetConcreteSound(SoundType::Win)->soundVolume, 0.3f);
    // A type without an entry gives null, so callers have to test the result before using it.
    EXPECT_EQ(storage.GetConcreteSound(SoundType::HumanJump), nullptr);
    EXPECT_FLOAT_EQ(game::SomeSound{}.soundVolume, 1.0f);
    EXPECT_EQ(game::SomeSound{}.soundType, SoundType::None);
}

TEST(SoundsStorageTest, RaisesThePlayChannelsOnlyWhenSomeoneListens) {
    game::SoundsStorage storage;
    storage.SomeSoundPlay(SoundType::Win);  // no listener: nothing to call, nothing breaks
    storage.SomeSoundPlayContinuous(SoundType::Win, [] { return true; });
    Listener listener;
    SoundManager::PlaySomeSoundOnce.Subscribe(listener, &Listener::Once);
    SoundManager::PlaySomeSoundContinuous.Subscribe(listener, &Listener::Continuous);
    storage.SomeSoundPlay(SoundType::Start);
    storage.SomeSoundPlayContinuous(SoundType::HumanJump, [] { return false; });
    // The channels are static but the listener is local, so it must be taken off before it goes
    // out of scope, or a later test's raise would reach a dead object.
    SoundManager::PlaySomeSoundOnce.Unsubscribe(listener, &Listener::Once);
    SoundManager::PlaySomeSoundContinuous.Unsubscribe(listener, &Listener::Continuous);
    EXPECT_EQ(listener.onces, std::vector<SoundType>{SoundType::Start});
    EXPECT_EQ(listener.continuous, std::vector<SoundType>{SoundType::HumanJump});
    // Checked before the call because invoking an empty std::function throws.
    ASSERT_TRUE(listener.lastFactor);
    EXPECT_FALSE(listener.lastFactor()) << "the condition is passed on as given";
}

}  // namespace
