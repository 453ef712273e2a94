// Desktop analytics and attribution: JSON lines in the data directory.

#include <nlohmann/json.hpp>

#include "engine/services/Analytics.h"
#include "engine/services/JsonLinesFile.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Invalid UTF-8 in a parameter is replaced rather than thrown on: the line stays valid JSON.
std::string Line(const std::string& name, Json parameters) {
    // The JSON type keeps insertion order, so a line reads time, event, parameters, as in
    // {"time":"...","event":"start","parameters":{"connection":true}}.
    Json line;
    line["time"] = JsonLinesFile::UtcTimestamp();
    line["event"] = name;
    line["parameters"] = std::move(parameters);
    // Indent -1 puts the whole object on one line, and a newline inside a string is escaped, so
    // one event can't spread over two lines.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

class JsonLinesAnalytics final : public AnalyticsBackend {
  public:
    JsonLinesAnalytics(const std::filesystem::path& file, Loop* loop) : file_(file, loop) {}
    void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        // Starting from an explicit object makes an event without parameters come out as {} rather
        // than null.
        Json object = Json::object();
        for (const auto& [key, value] : parameters) {
            // Visiting stores the held type, so a boolean is written as true, not "true". A
            // repeated key keeps its first place and takes the last value.
            std::visit([&, &k = key](const auto& v) { object[k] = v; }, value);
        }
        file_.Append(Line(name, std::move(object)));
    }
    void SendEventsBuffer() override { file_.Flush(); }

  private:
    JsonLinesFile file_;
};

// Values here are all text, so no visit is needed. The interface has no send-at-once call, which
// leaves writing to the file's own flush triggers.
class JsonLinesAttribution final : public AttributionBackend {
  public:
    JsonLinesAttribution(const std::filesystem::path& file, Loop* loop) : file_(file, loop) {}
    void TrackEvent(const std::string& name, const AttributionParameters& parameters) override {
        Json object = Json::object();
        for (const auto& [key, value] : parameters) object[key] = value;
        file_.Append(Line(name, std::move(object)));
    }

  private:
    JsonLinesFile file_;
};

}  // namespace

std::unique_ptr<AnalyticsBackend> MakeJsonLinesAnalytics(const std::filesystem::path& file, Loop* loop) {
    return std::make_unique<JsonLinesAnalytics>(file, loop);
}

std::unique_ptr<AttributionBackend> MakeJsonLinesAttribution(const std::filesystem::path& file, Loop* loop) {
    return std::make_unique<JsonLinesAttribution>(file, loop);
}

}  // namespace engine
