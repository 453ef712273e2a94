/*
 * Swaps a recording backend into the static vibrator service and checks which VibrationController
 * calls get through to it. The fixture installs the recorder before a test and keeps a plain
 * pointer to it; the tests then call the controller's static functions and read the recorded calls
 * back in order. Both the switch and the service outlive a test, so TearDown resets them.
 */
#include <gtest/gtest.h>

#include "engine/services/Vibrator.h"
#include "game/audio/VibrationController.h"

using engine::RecordingVibrator;
using game::VibrationController;

namespace {

class VibrationTest : public testing::Test {
  protected:
    void SetUp() override {
        auto backend = std::make_unique<RecordingVibrator>();
        // The pointer has to be taken before the move below, which leaves backend null.
        vibrator = backend.get();
        engine::Vibrator::Use(std::move(backend));
    }
    void TearDown() override {
        engine::Vibrator::Use(nullptr);
        VibrationController::CanVibration = true;
    }
    RecordingVibrator* vibrator = nullptr;
};

}  // namespace

TEST_F(VibrationTest, PulsesReachTheServiceWhileTheSwitchIsOn) {
    EXPECT_TRUE(VibrationController::CanVibration);
    VibrationController::Vibrate(30);
    VibrationController::Vibrate(45);
    VibrationController::Vibrate({0, 100, 50, 100}, -1);
    VibrationController::Vibrate();
    const auto& calls = vibrator->calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].milliseconds, 30);
    EXPECT_EQ(calls[1].milliseconds, 45);
    EXPECT_EQ(calls[2].kind, RecordingVibrator::Kind::Pattern);
    EXPECT_EQ(calls[2].pattern, (std::vector<std::int64_t>{0, 100, 50, 100}));
    EXPECT_EQ(calls[3].milliseconds, VibrationController::kDefaultPulseMilliseconds);
    EXPECT_TRUE(VibrationController::HasVibrator());
}

TEST_F(VibrationTest, SwitchOffStopsEveryVibrateButNotCancel) {
    VibrationController::CanVibration = false;
    VibrationController::Vibrate(30);
    VibrationController::Vibrate();
    VibrationController::Vibrate({0, 10}, 0);
    VibrationController::Cancel();
    // The three vibrate calls leave no record, so the single entry is the Cancel.
    ASSERT_EQ(vibrator->calls().size(), 1u);
    EXPECT_EQ(vibrator->calls()[0].kind, RecordingVibrator::Kind::Cancel);
}
