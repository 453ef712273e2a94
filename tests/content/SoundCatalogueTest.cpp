/*
 * Checks the sound catalogue loader against the real sound directory and against one that does not
 * exist. The first test needs the rendered clips on disk; the second shows that missing files lead
 * to warnings and empty clip lists.
 */
#include "content/SoundCatalogue.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

using game::SoundType;

TEST(SoundCatalogueTest, EverySoundTypeHasItsRenderedClips) {
    const game::SoundsStorage catalogue = content::LoadSoundCatalogue(content::SoundDirectory());
    // The enum values 1 to 10 are walked by number; PickUpCoin is the one type with three clips,
    // the others have one.
    for (int value = 1; value <= 10; ++value) {
        const auto type = static_cast<SoundType>(value);
        const game::SomeSound* sound = catalogue.GetConcreteSound(type);
        ASSERT_NE(sound, nullptr) << game::ToString(type);
        EXPECT_EQ(sound->audioClip.size(), type == SoundType::PickUpCoin ? 3u : 1u) << game::ToString(type);
        for (const auto& clip : sound->audioClip) {
            ASSERT_NE(clip, nullptr);
            EXPECT_GT(clip->length(), 0.05) << clip->name();
        }
        EXPECT_GT(sound->soundVolume, 0.0f);
        EXPECT_LE(sound->soundVolume, 1.0f);
    }
    EXPECT_GE(catalogue.GetConcreteSound(SoundType::MainMelody)->audioClip[0]->length(), 30.0);
}

TEST(SoundCatalogueTest, MissingFilesAreWarnedAboutAndPlayNothing) {
    // The capture has to exist before the load, because the warnings are logged during it.
    engine::LogCapture log;
    const game::SoundsStorage catalogue = content::LoadSoundCatalogue("/nonexistent/sounds");
    // The entries remain even without files; only their clip lists are empty.
    EXPECT_EQ(catalogue.someSounds.size(), 10u);
    for (const game::SomeSound& sound : catalogue.someSounds) EXPECT_TRUE(sound.audioClip.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "/nonexistent/sounds/PickUpCoin2.wav"));
}

}  // namespace
