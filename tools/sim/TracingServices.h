#pragma once
// The simulator's analytics and preferences: the same files as the desktop game's (JSON lines, SQLite) in
// the data directory, with every analytics event and every save written into the trace on the way.

#include <memory>
#include <string>

#include "engine/prefs/PrefsBackend.h"
#include "engine/services/Analytics.h"
#include "tools/sim/Trace.h"

namespace sim {

class TracingAnalytics final : public engine::AnalyticsBackend {
  public:
    TracingAnalytics(std::unique_ptr<engine::AnalyticsBackend> inner, Trace& trace)
        : inner_(std::move(inner)), trace_(trace) {}
    void ReportEvent(const std::string& name, const engine::AnalyticsParameters& parameters) override;
    void SendEventsBuffer() override { inner_->SendEventsBuffer(); }

  private:
    std::unique_ptr<engine::AnalyticsBackend> inner_;
    Trace& trace_;
};

// Each Save writes the profile's text (the entry under `profileKey`) into the trace and keeps it.
class TracingPrefs final : public engine::PrefsBackend {
  public:
    TracingPrefs(std::unique_ptr<engine::PrefsBackend> inner, Trace& trace, std::string profileKey)
        : inner_(std::move(inner)), trace_(trace), profileKey_(std::move(profileKey)) {}

    bool HasKey(const std::string& key) override { return inner_->HasKey(key); }
    std::string GetString(const std::string& key, const std::string& fallback) override {
        return inner_->GetString(key, fallback);
    }
    void SetString(const std::string& key, const std::string& value) override {
        inner_->SetString(key, value);
    }
    void DeleteKey(const std::string& key) override { inner_->DeleteKey(key); }
    bool Save() override;

    // The profile's text at the last save; empty before the first.
    const std::string& lastSavedProfile() const { return lastSaved_; }

  private:
    std::unique_ptr<engine::PrefsBackend> inner_;
    Trace& trace_;
    std::string profileKey_;
    std::string lastSaved_;
};

}  // namespace sim
