#pragma once
// The game's analytics vocabulary: one static operation per event. Each builds the event's parameters in a
// fixed order, reports it to the analytics service and, where the event asks for it, has the service send its
// buffer at once.

#include <string>

#include "game/core/Enums.h"

namespace game {

class Metrica {
  public:
    // "level_start" {level_number}; sent at once.
    static void StartLevelEvent(int _level);
    // "level_finish" {level_number, result, time}; sent at once.
    static void EndLevelEvent(int _level, LevelResult _result, int _time);
    // "level_skipped" {level_number, level_name, level_count, result, time, level_loop, progress,
    // level_type}; sent at once.
    static void SkipLevelEvent(int _level, int _numberAttempt, int _levelLoop, LevelResult _result, int _time,
                               int _progress, LevelType _levelType);
    // "video_ads_available" / "video_ads_started" / "video_ads_watch" {ad_type, placement, result,
    // connection}.
    static void VideoAdsAvailableEvent(ADSType _aDSType, PlacementType _placementType, ADSResult _aDSResult);
    static void VideoAdsStartedEvent(ADSType _aDSType, PlacementType _placementType, ADSResult _aDSResult);
    static void VideoAdsWatchEvent(ADSType _aDSType, PlacementType _placementType, ADSResult _aDSResult);
    // "payment_succeed" {inapp_id, currency, price, inapp_type}, then "af_purchase" to attribution.
    static void AppPurchaseEvent(float _price, std::string _currency, std::string _product);
    // "rate_us" {show_reason, rate_result as its number}.
    static void RateUsEvent(RateUsReason _rateUsReason, RateUsResultType _rateResult);

    Metrica() = delete;
};

}  // namespace game
