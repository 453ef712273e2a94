#pragma once
// The run's trace: JSON lines of what happened, in order, each with its frame number and kind ("channel",
// "panel", "analytics", "save"). Written to a file when one is given; the simulator's summary reads the
// runs and the last saved profile from it as well.

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sim {

class Trace {
  public:
    using Json = nlohmann::ordered_json;

    // Nothing is written when `file` is empty; false from open() when the file cannot be written.
    explicit Trace(const std::string& file);
    bool open() const { return file_.empty() || out_.is_open(); }

    // The frame the next lines belong to.
    void SetFrame(std::int64_t frame) { frame_ = frame; }
    std::int64_t frame() const { return frame_; }

    // `payload` is left out when it is null.
    void Channel(const std::string& channel, const Json& payload);
    void Panel(const std::string& type, const std::string& object);
    void Analytics(const std::string& event, const Json& parameters);
    void Save(const std::string& profile);

    // Every line written so far, in order (tests read it without a file); none when not kept.
    const std::vector<Json>& lines() const { return lines_; }
    // Whether lines stay in memory (default): a long run's would grow with every run.
    void KeepLines(bool keep) { keepLines_ = keep; }
    // Called with every line as it is written.
    void SetObserver(std::function<void(const Json&)> observer) { observer_ = std::move(observer); }

  private:
    Json Line(const char* kind) const;
    void Write(Json line);

    std::string file_;
    std::ofstream out_;
    std::int64_t frame_ = 0;
    std::vector<Json> lines_;
    bool keepLines_ = true;
    std::function<void(const Json&)> observer_;
};

}  // namespace sim
