/*
 * Turns each event into one JSON object: Line stamps it with the current frame and kind, the
 * caller adds its fields, and Write passes it to file, observer and memory.
 */
#include "tools/sim/Trace.h"

namespace sim {

Trace::Trace(const std::string& file) : file_(file) {
    // A failed open does not throw; it shows only in open(), and Write then skips the file.
    if (!file_.empty()) out_.open(file_, std::ios::binary | std::ios::trunc);
}

Trace::Json Trace::Line(const char* kind) const {
    // Keys keep insertion order, so frame and kind lead every line.
    Json line;
    line["frame"] = frame_;
    line["kind"] = kind;
    return line;
}

void Trace::Write(Json line) {
    if (out_.is_open()) out_ << line.dump() << '\n';
    if (observer_) observer_(line);
    // Last, because the move empties the line that the file and observer read.
    if (keepLines_) lines_.push_back(std::move(line));
}

void Trace::Channel(const std::string& channel, const Json& payload) {
    Json line = Line("channel");
    line["channel"] = channel;
    if (!payload.is_null()) line["payload"] = payload;
    Write(std::move(line));
}

void Trace::Panel(const std::string& type, const std::string& object) {
    Json line = Line("panel");
    line["panel"] = type;
    line["object"] = object;
    Write(std::move(line));
}

void Trace::Analytics(const std::string& event, const Json& parameters) {
    Json line = Line("analytics");
    line["event"] = event;
    line["parameters"] = parameters;
    Write(std::move(line));
}

void Trace::Save(const std::string& profile) {
    Json line = Line("save");
    line["profile"] = profile;
    Write(std::move(line));
}

}  // namespace sim
