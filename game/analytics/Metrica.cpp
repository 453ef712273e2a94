/*
 * Turns game happenings into named analytics events with their parameters and hands them to the
 * analytics backend. Public operations build the parameter list, and Report passes it on, directly
 * or through VideoAdsEvent for the three ad events. Level events also ask for the event buffer to
 * be sent at once, while ad, purchase and rating events do not. A purchase is additionally tracked
 * by the attribution service.
 */
#include "game/analytics/Metrica.h"

#include "engine/services/Analytics.h"
#include "engine/services/Reachability.h"
#include "game/analytics/PriceText.h"

namespace game {

namespace {

using engine::AnalyticsParameters;

// Picks the ToString overload for the value's type. The returned text goes into the reports, so
// changing it changes the reported data.
std::string Name(auto value) {
    return std::string(ToString(value));
}

// The buffer is sent after the event is reported, so that the new event can go out with it.
void Report(const char* event, const AnalyticsParameters& parameters, bool sendAtOnce) {
    engine::AnalyticsBackend& analytics = engine::Analytics::Get();
    analytics.ReportEvent(event, parameters);
    if (sendAtOnce) analytics.SendEventsBuffer();
}

// Connectivity is read at the moment of the event and sent as a bool; any state other than
// NotReachable counts as connected.
void VideoAdsEvent(const char* event, ADSType type, PlacementType placement, ADSResult result) {
    const bool connected = engine::Reachability::Get().Current() != engine::NetworkReachability::NotReachable;
    Report(event,
           {{"ad_type", Name(type)},
            {"placement", Name(placement)},
            {"result", Name(result)},
            {"connection", connected}},
           false);
}

}  // namespace

void Metrica::StartLevelEvent(int _level) {
    Report("level_start", {{"level_number", std::to_string(_level)}}, true);
}

void Metrica::EndLevelEvent(int _level, LevelResult _result, int _time) {
    Report("level_finish",
           {{"level_number", std::to_string(_level)},
            {"result", Name(_result)},
            {"time", std::to_string(_time)}},
           true);
}

// The level number fills both level_number and level_name, and the attempt number goes out as
// level_count. Numbers are sent as text.
void Metrica::SkipLevelEvent(int _level, int _numberAttempt, int _levelLoop, LevelResult _result, int _time,
                             int _progress, LevelType _levelType) {
    Report("level_skipped",
           {{"level_number", std::to_string(_level)},
            {"level_name", std::to_string(_level)},
            {"level_count", std::to_string(_numberAttempt)},
            {"result", Name(_result)},
            {"time", std::to_string(_time)},
            {"level_loop", std::to_string(_levelLoop)},
            {"progress", std::to_string(_progress)},
            {"level_type", Name(_levelType)}},
           true);
}

void Metrica::VideoAdsAvailableEvent(ADSType _aDSType, PlacementType _placementType, ADSResult _aDSResult) {
    VideoAdsEvent("video_ads_available", _aDSType, _placementType, _aDSResult);
}

void Metrica::VideoAdsStartedEvent(ADSType _aDSType, PlacementType _placementType, ADSResult _aDSResult) {
    VideoAdsEvent("video_ads_started", _aDSType, _placementType, _aDSResult);
}

void Metrica::VideoAdsWatchEvent(ADSType _aDSType, PlacementType _placementType, ADSResult _aDSResult) {
    VideoAdsEvent("video_ads_watch", _aDSType, _placementType, _aDSResult);
}

void Metrica::AppPurchaseEvent(float _price, std::string _currency, std::string _product) {
    // Formatted once, so both services receive the same text, such as "0.99".
    const std::string price = PriceText(_price);
    Report("payment_succeed",
           {{"inapp_id", _product},
            {"currency", _currency},
            {"price", price},
            {"inapp_type", std::string("disable_ads")}},
           false);
    engine::Attribution::Get().TrackEvent(
        "af_purchase", {{"af_currency", _currency}, {"af_revenue", price}, {"af_content_id", _product}});
}

// The result goes out as the enumerator's numeric value, so renumbering the enum changes the
// meaning of reported data.
void Metrica::RateUsEvent(RateUsReason _rateUsReason, RateUsResultType _rateResult) {
    Report("rate_us",
           {{"show_reason", Name(_rateUsReason)},
            {"rate_result", std::to_string(static_cast<std::int32_t>(_rateResult))}},
           false);
}

}  // namespace game
