#pragma once
// App analytics and install attribution. The game hands over named events with ordered parameters; a backend
// buffers and transports them.

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/services/ServiceSlot.h"

namespace engine {

class Loop;

// A parameter value keeps its type: text, or a boolean ("connection").
using AnalyticsValue = std::variant<std::string, bool>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;
using AttributionParameters = std::vector<std::pair<std::string, std::string>>;

class AnalyticsBackend {
  public:
    virtual ~AnalyticsBackend() = default;
    virtual void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    // Transmit what is buffered now rather than on the service's own schedule.
    virtual void SendEventsBuffer() = 0;
};

class AttributionBackend {
  public:
    virtual ~AttributionBackend() = default;
    virtual void TrackEvent(const std::string& name, const AttributionParameters& parameters) = 0;
};

class NullAnalytics final : public AnalyticsBackend {
  public:
    void ReportEvent(const std::string&, const AnalyticsParameters&) override {}
    void SendEventsBuffer() override {}
};

class NullAttribution final : public AttributionBackend {
  public:
    void TrackEvent(const std::string&, const AttributionParameters&) override {}
};

// Remembers events and send-at-once requests in order, for tests.
class RecordingAnalytics final : public AnalyticsBackend {
  public:
    struct Event {
        std::string name;
        AnalyticsParameters parameters;
        // True when a send-at-once request came right after this event.
        bool sentAtOnce = false;
    };
    void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        events_.push_back({name, parameters, false});
    }
    void SendEventsBuffer() override {
        ++sendRequests_;
        if (!events_.empty()) events_.back().sentAtOnce = true;
    }
    const std::vector<Event>& events() const { return events_; }
    int sendRequests() const { return sendRequests_; }

  private:
    std::vector<Event> events_;
    int sendRequests_ = 0;
};

class RecordingAttribution final : public AttributionBackend {
  public:
    struct Event {
        std::string name;
        AttributionParameters parameters;
    };
    void TrackEvent(const std::string& name, const AttributionParameters& parameters) override {
        events_.push_back({name, parameters});
    }
    const std::vector<Event>& events() const { return events_; }

  private:
    std::vector<Event> events_;
};

// Desktop backends: events are buffered in memory and appended as JSON lines (UTC time, event name,
// parameters with their types) to a file readable by its user only — analytics.jsonl / attribution.jsonl in
// the data directory. Buffers are written on a send-at-once request, when the app pauses or quits, on
// destruction and, given the frame loop (which must outlive the backend), within a few seconds of an event.
// Bounds, rotation and the refusal of symbolic links: engine/services/JsonLinesFile.h.
std::unique_ptr<AnalyticsBackend> MakeJsonLinesAnalytics(const std::filesystem::path& file,
                                                         Loop* loop = nullptr);
std::unique_ptr<AttributionBackend> MakeJsonLinesAttribution(const std::filesystem::path& file,
                                                             Loop* loop = nullptr);

using Analytics = ServiceSlot<AnalyticsBackend, NullAnalytics>;
using Attribution = ServiceSlot<AttributionBackend, NullAttribution>;

}  // namespace engine
