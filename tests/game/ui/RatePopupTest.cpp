/*
 * Presses each of the rate popup's buttons and checks what the answer leaves in the profile, the
 * analytics, the sounds and the opened links, then checks when the player may be asked again. The
 * fixture builds the panels and installs the recorders. Time is the clock override, which stands
 * still until a test moves it, so the waiting period is tested to the second.
 */
#include "game/ui/RatePopupController.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/MainPanelController.h"
#include "tests/game/ui/ScreensFixture.h"

namespace {

using game::UIPanelType;

class RatePopupTest : public screens_testing::ScreensFixture {
  protected:
    bool PopupShown() { return panels.rateUs->panelContainer->gameObject().activeSelf(); }
    // Replaces the clock override with one that returns a copy of the new time. The starting value
    // of now matches the fixture's fixed clock; if they differed, the first step would jump by the
    // difference as well.
    void Advance(std::chrono::seconds by) {
        now += by;
        const auto at = now;
        engine::Clock::SetUtcNowOverride([at] { return engine::Clock::TimePoint(at); });
    }
    std::chrono::seconds now{1'800'000'000};
};

TEST_F(RatePopupTest, EachAnswerIsRecordedWithItsEventClicksAndHidesOnlyThePopup) {
    struct Case {
        const char* what;
        // A pointer to member, so the table can name a button without a popup instance; the loop
        // applies it to panels.rateUs.
        engine::Button* game::RatePopupController::*button;
        const char* result;
        bool rated;
        bool opensStore;
    };
    const Case cases[] = {
        {"rate", &game::RatePopupController::goodButton, "5", true, true},
        {"not good", &game::RatePopupController::notGoodButton, "1", false, false},
        {"close", &game::RatePopupController::closeButton, "0", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player() = game::Player();
        player().SetPlayerCurrentMission(3);
        // The profile starts afresh in each case but the recorders keep their entries, so growth
        // is measured from these counts.
        const std::size_t events = analytics->events().size();
        const std::size_t opened = urls->opened().size();
        game::UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Main);
        game::UIController::ShowUIPanelAlongAction.Raise(UIPanelType::PU_RateUs);
        ASSERT_TRUE(PopupShown());
        listener->sounds.clear();

        (panels.rateUs->*c.button)->onClick.Invoke();
        EXPECT_FALSE(PopupShown());
        EXPECT_TRUE(panels.main->panelContainer->gameObject().activeSelf()) << "the panel underneath stays";
        EXPECT_EQ(listener->sounds, (std::vector<game::SoundType>{game::SoundType::ButtonClick}));
        EXPECT_EQ(player().IsRateUs(), c.rated);
        EXPECT_TRUE(player().DateLastRateTry().IsSet());
        ASSERT_EQ(analytics->events().size(), events + 1);
        const auto& event = analytics->events().back();
        EXPECT_EQ(event.name, "rate_us");
        EXPECT_EQ(event.parameters, (engine::AnalyticsParameters{{"show_reason", std::string("new_player")},
                                                                 {"rate_result", std::string(c.result)}}));
        EXPECT_EQ(urls->opened().size(), opened + (c.opensStore ? 1 : 0));
        if (c.opensStore) {
            EXPECT_EQ(urls->opened().back(), std::string("market://details?id=") + content::kStorePackageId);
        }
    }
}

TEST_F(RatePopupTest, AnAnswerOtherThanRateAsksAgainOnlyAfterTheDelay) {
    player().SetPlayerCurrentMission(3);
    ASSERT_TRUE(playerStorage.PlayerCanRate());
    panels.rateUs->notGoodButton->onClick.Invoke();
    EXPECT_FALSE(playerStorage.PlayerCanRate());
    // One second short of 259,200 s, which is three days; the further second lands exactly on the
    // limit, which must already allow asking.
    Advance(std::chrono::seconds(259'199));
    EXPECT_FALSE(playerStorage.PlayerCanRate());
    Advance(std::chrono::seconds(1));
    EXPECT_TRUE(playerStorage.PlayerCanRate());

    panels.rateUs->closeButton->onClick.Invoke();
    EXPECT_EQ(std::get<std::string>(analytics->events().back().parameters[0].second), "after_pause_retry");
    EXPECT_FALSE(playerStorage.PlayerCanRate());
    panels.rateUs->goodButton->onClick.Invoke();
    Advance(std::chrono::seconds(10'000'000));
    EXPECT_FALSE(playerStorage.PlayerCanRate()) << "rated: never asked again";
}

}  // namespace
