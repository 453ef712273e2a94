#pragma once
// The tuning parameters inside GameStorage. The authors' content sets the fields; the game reads them through
// the read-only properties.

#include <cstdint>
#include <string>

namespace game {

class GameBaseParameters {
  public:
    // Duration of the info bar's animations (settings panel, coin flights, coin counter pulse), seconds.
    float timeToInteractUI = 0.3f;
    // No component reads it.
    float timeToShowHiddenButton = 3.0f;
    // Minimum time between two rate-us answers, seconds (3 days).
    std::int32_t reRateUsDelta = 259200;
    // Minimum mission counter before the player may be asked to rate the game.
    std::int32_t playerLevelToRateUs = 1;
    // No component reads it.
    std::int32_t playerLevelToInterstitial = 3;
    // Coins per coin picked up.
    std::int32_t coinReward = 55;
    // Numeric pattern of the coin counter (engine::NumberFormat).
    std::string formatingMoneyString = "$#,0";

    float TimeToInteractUI() const { return timeToInteractUI; }
    float TimeToShowHiddenButton() const { return timeToShowHiddenButton; }
    std::int32_t ReRateUsDelta() const { return reRateUsDelta; }
    std::int32_t PlayerLevelToRateUs() const { return playerLevelToRateUs; }
    std::int32_t PlayerLevelToInterstitial() const { return playerLevelToInterstitial; }
    std::int32_t CoinReward() const { return coinReward; }
    const std::string& FormatingMoneyString() const { return formatingMoneyString; }
};

}  // namespace game
