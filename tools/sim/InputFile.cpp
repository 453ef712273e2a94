/*
 * Reads touch input from JSON lines into steps sorted by frame, and writes fed touches back as
 * such lines. ReadInputFile passes each line that is not blank to ReadLine and gives up at the
 * first one refused, so a caller gets either all the steps or one message. InputRecorder writes
 * both the frame and the time, and ReadLine prefers the frame. The two sides spell the key names
 * separately, so a change to the format has to be made in both.
 */
#include "tools/sim/InputFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace sim {

namespace {

using Json = nlohmann::json;

// These names are both the keys looked up in a line and the words used in its error messages.
const char* KindName(InputStep::Kind kind) {
    switch (kind) {
        case InputStep::Kind::Down:
            return "down";
        case InputStep::Kind::Move:
            return "move";
        case InputStep::Kind::Up:
            return "up";
        case InputStep::Kind::Press:
            return "press";
    }
    return "";
}

// The array and size tests come first because indexing relies on them. Only the form is checked: a
// point outside the screen passes.
bool IsPoint(const Json& value) {
    return value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number() &&
           std::isfinite(value[0].get<double>()) && std::isfinite(value[1].get<double>());
}

// One line into a step, or the reason it is refused.
std::variant<InputStep, std::string> ReadLine(const std::string& text) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // and is reported like any other bad line.
    const Json line = Json::parse(text, nullptr, false);
    if (line.is_discarded() || !line.is_object()) return std::string("not a JSON object");
    InputStep step;
    if (const auto frame = line.find("frame"); frame != line.end()) {
        // A number written as 120.0 is not an integer here and is refused. When a frame is
        // present, "t" is not even looked at.
        if (!frame->is_number_integer() || frame->get<std::int64_t>() < 0)
            return std::string("\"frame\" must be a whole number of 0 or more");
        step.frame = frame->get<std::int64_t>();
    } else {
        const auto t = line.find("t");
        // The order matters: the value is read only once it is known to exist and to be a number.
        if (t == line.end() || !t->is_number() || !std::isfinite(t->get<double>()) || t->get<double>() < 0.0)
            return std::string("needs \"t\", game seconds of 0 or more");
        step.frame = FrameOfTime(t->get<double>());
    }
    // Counting the keys catches both a line with none and a line with two. With both "down" and
    // "up" the later one overwrites the step, but the count of 2 refuses it. Other keys are
    // ignored.
    int kinds = 0;
    for (InputStep::Kind kind :
         {InputStep::Kind::Down, InputStep::Kind::Move, InputStep::Kind::Up, InputStep::Kind::Press}) {
        const auto value = line.find(KindName(kind));
        if (value == line.end()) continue;
        ++kinds;
        step.kind = kind;
        if (kind == InputStep::Kind::Press) {
            if (!value->is_string() || value->get<std::string>().empty())
                return std::string("\"press\" needs a path of names, like \"Canvas/MainPanel/PlayArea\"");
            step.path = value->get<std::string>();
        } else {
            if (!IsPoint(*value)) return "\"" + std::string(KindName(kind)) + "\" needs [x, y]";
            step.x = (*value)[0].get<double>();
            step.y = (*value)[1].get<double>();
        }
    }
    if (kinds != 1) return std::string("needs exactly one of \"down\", \"move\", \"up\" and \"press\"");
    return step;
}

}  // namespace

std::int64_t FrameOfTime(double seconds) {
    // Frame f covers (f / 60, (f + 1) / 60]; the small margin keeps t = f / 60 written in decimals in frame
    // f-1.
    const double frame = std::ceil(seconds * kFrameRate - 1e-6) - 1.0;
    // Time 0 would come out as -1, so it goes into frame 0.
    return frame < 0.0 ? 0 : static_cast<std::int64_t>(frame);
}

std::variant<std::vector<InputStep>, std::string> ReadInputFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return file + ": cannot be read";
    std::vector<InputStep> steps;
    std::string text;
    // Blank lines are counted too, so the number in a message matches the line in the file.
    for (int number = 1; std::getline(in, text); ++number) {
        // The cast is needed because isspace is undefined for negative char values.
        if (std::all_of(text.begin(), text.end(),
                        [](char c) { return std::isspace(static_cast<unsigned char>(c)); }))
            continue;
        auto step = ReadLine(text);
        if (auto* error = std::get_if<std::string>(&step))
            return file + ":" + std::to_string(number) + ": " + *error;
        steps.push_back(std::get<InputStep>(std::move(step)));
    }
    // Must be stable: a down and an up in the same frame would otherwise be free to swap.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const InputStep& a, const InputStep& b) { return a.frame < b.frame; });
    return steps;
}

// An existing file is emptied. A failed open is not reported here; open() tells the caller.
InputRecorder::InputRecorder(const std::string& file) : out_(file, std::ios::binary | std::ios::trunc) {}

void InputRecorder::Add(std::int64_t frame, engine::TouchEvent::Kind kind, double x, double y) {
    const char* name = kind == engine::TouchEvent::Kind::Down ? "down"
                       : kind == engine::TouchEvent::Kind::Up ? "up"
                                                              : "move";
    // Touch-space numbers with every digit a double needs, so the replay feeds the very same pixels.
    char line[160];
    // The time is the end of the frame, so frame 120 is written with t = 121 / 60, which
    // FrameOfTime turns back into 120.
    std::snprintf(line, sizeof line, "{\"frame\": %lld, \"t\": %.17g, \"%s\": [%.17g, %.17g]}\n",
                  static_cast<long long>(frame), static_cast<double>(frame + 1) / kFrameRate, name, x, y);
    out_ << line;
}

}  // namespace sim
