/*
 * Turns the command line into a SimOptions, or into one message about the first argument it cannot
 * accept. A table maps each flag's name to a reader, which checks the value, stores it and returns
 * an error text. ParseArguments walks the arguments, looks each one up in the table and puts the
 * flag's name in front of the reader's text. Rules that join two flags are checked after the walk,
 * so the flags may come in any order.
 */
#include "tools/sim/SimOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace sim {

namespace {

// Accepts the text only when strtod consumed all of it, so "5" passes and "5s" does not. strtod
// also reads "inf" and "nan", which the finite check refuses.
bool ParseDouble(const std::string& text, double& out) {
    // strtod stops where it began on an empty text, which is also the text's end, so without this
    // line an empty value would pass as 0.
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(out);
}

// from_chars skips no spaces and takes no plus sign, and it reads a minus only for a signed Int;
// "-1" is therefore refused for the unsigned seed. A number too large for Int comes back as an
// error, and "12x" fails because the end is not reached.
template <typename Int>
bool ParseInt(std::string_view text, Int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// Each flag's reader: takes its value (when it has one) and returns an error text, empty when accepted.
using Reader = std::function<std::string(SimOptions&, const std::string& value)>;
struct Flag {
    // When false, the reader gets an empty value and the next argument is read as a flag of its
    // own.
    bool takesValue;
    Reader read;
};

// The table is built at the first call and shared by later ones, so an iterator from one call can
// be compared with the end from another.
const std::map<std::string, Flag>& Flags() {
    static const std::map<std::string, Flag> flags = {
        {"--data-dir",
         {true,
          [](SimOptions& o, const std::string& v) {
              o.dataDirectory = v;
              // An empty name is refused because an empty dataDirectory asks for a temporary
              // directory.
              return v.empty() ? std::string("needs a directory") : std::string();
          }}},
        {"--seconds",
         {true,
          [](SimOptions& o, const std::string& v) {
              return ParseDouble(v, o.seconds) && o.seconds > 0.0 && o.seconds <= 86400.0
                         ? std::string()
                         : std::string("needs game seconds above 0 (at most 86400), got '" + v + "'");
          }}},
        {"--seed",
         {true,
          [](SimOptions& o, const std::string& v) {
              return ParseInt(v, o.seed) ? std::string()
                                         : "needs a whole number of 0 or more, got '" + v + "'";
          }}},
        {"--script",
         {true,
          [](SimOptions& o, const std::string& v) {
              o.scriptFile = v;
              return std::string();
          }}},
        {"--bot",
         {false,
          [](SimOptions& o, const std::string&) {
              o.bot = true;
              return std::string();
          }}},
        {"--bot-noise",
         {true,
          [](SimOptions& o, const std::string& v) {
              return ParseDouble(v, o.botNoise) && o.botNoise >= 0.0 && o.botNoise <= 1.0
                         ? std::string()
                         : "needs a number from 0 to 1, got '" + v + "'";
          }}},
        {"--level",
         {true,
          [](SimOptions& o, const std::string& v) {
              const std::size_t colon = v.find(':');
              const std::string world = v.substr(0, colon);
              // The missing colon is tested first, since colon + 1 would otherwise wrap to 0.
              // "Second:4" gives the world Second and mission 4; whether that world has such a
              // level is checked by the simulator once the game's data is loaded.
              if (colon == std::string::npos || (world != "First" && world != "Second" && world != "Third") ||
                  !ParseInt(std::string_view(v).substr(colon + 1), o.levelMission) || o.levelMission < 0)
                  return "needs WORLD:MISSION with WORLD First, Second or Third and MISSION 0 or more, got "
                         "'" +
                         v + "'";
              // Set only after the whole value is accepted; a filled levelWorld is what tells the
              // simulator that a start level was asked for.
              o.levelWorld = world;
              return std::string();
          }}},
        {"--trace",
         {true,
          [](SimOptions& o, const std::string& v) {
              o.traceFile = v;
              return std::string();
          }}},
        {"--screenshot",
         {true,
          [](SimOptions& o, const std::string& v) {
              // The first colon splits the value, so the file name may hold further colons:
              // "12.5:out.png" is the picture out.png at 12.5 game seconds.
              const std::size_t colon = v.find(':');
              Screenshot shot;
              if (colon == std::string::npos || !ParseDouble(v.substr(0, colon), shot.time) ||
                  shot.time < 0.0 || colon + 1 == v.size())
                  return "needs T:FILE.png with T the game seconds, got '" + v + "'";
              shot.file = v.substr(colon + 1);
              // Repeating this flag adds a picture, while repeating another value flag replaces
              // its earlier value.
              o.screenshots.push_back(shot);
              return std::string();
          }}},
        {"--size",
         {true,
          [](SimOptions& o, const std::string& v) {
              const std::size_t x = v.find('x');
              // "540x960" splits at index 3 into 540 and 960. A second x, as in "540x960x2", stays
              // in the height's text and fails there.
              if (x == std::string::npos || !ParseInt(std::string_view(v).substr(0, x), o.width) ||
                  !ParseInt(std::string_view(v).substr(x + 1), o.height) || o.width < 16 || o.height < 16 ||
                  o.width > 8192 || o.height > 8192)
                  return "needs WxH, each from 16 to 8192, got '" + v + "'";
              return std::string();
          }}},
        {"--record",
         {true,
          [](SimOptions& o, const std::string& v) {
              o.recordFile = v;
              return std::string();
          }}},
        {"--replay",
         {true,
          [](SimOptions& o, const std::string& v) {
              o.replayFile = v;
              return std::string();
          }}},
        {"--until",
         {true,
          [](SimOptions& o, const std::string& v) {
              static const std::map<std::string, Until> kinds = {
                  {"win", Until::Win}, {"lose", Until::Lose}, {"finish", Until::Finish}};
              const auto found = kinds.find(v);
              if (found == kinds.end()) return "needs win, lose or finish, got '" + v + "'";
              o.until = found->second;
              return std::string();
          }}},
        {"--runs",
         {true,
          [](SimOptions& o, const std::string& v) {
              return ParseInt(v, o.runs) && o.runs > 0 && o.runs <= 100000
                         ? std::string()
                         : "needs a number of runs from 1 to 100000, got '" + v + "'";
          }}},
        {"--census",
         {false,
          [](SimOptions& o, const std::string&) {
              o.census = true;
              return std::string();
          }}},
        {"--path",
         {true,
          [](SimOptions& o, const std::string& v) {
              o.pathFile = v;
              return v.empty() ? std::string("needs a file") : std::string();
          }}},
    };
    return flags;
}

}  // namespace

// Expects the arguments without the program's name, since the first one is already looked up as a
// flag.
std::variant<SimOptions, ArgumentError> ParseArguments(const std::vector<std::string>& arguments) {
    SimOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        const auto flag = Flags().find(name);
        if (flag == Flags().end()) return ArgumentError{"unknown argument '" + name + "' (see --help)"};
        std::string value;
        if (flag->second.takesValue) {
            if (i + 1 >= arguments.size()) return ArgumentError{name + " needs a value"};
            // The next argument is the value whatever it looks like: "--script --bot" names a
            // script file "--bot" and leaves the bot off.
            value = arguments[++i];
        }
        // The reader's text is written to follow the flag's name: "--until" with "draw" gives
        // "--until needs win, lose or finish, got 'draw'".
        if (std::string error = flag->second.read(options, value); !error.empty())
            return ArgumentError{name + " " + error};
    }
    if (!options.replayFile.empty() && (options.bot || !options.scriptFile.empty()))
        return ArgumentError{"--replay plays a recorded run's input alone: leave out --bot and --script"};
    // A noise of 0 equals the default and is accepted without the bot.
    if (options.botNoise > 0.0 && !options.bot) return ArgumentError{"--bot-noise needs --bot"};
    return options;
}

const char* Usage() {
    return "usage: zedavavo-sim [--data-dir DIR] [--seconds S] [--seed N] [--script FILE] [--bot]\n"
           "                    [--bot-noise X] [--level WORLD:MISSION] [--trace FILE]\n"
           "                    [--screenshot T:FILE.png]... [--size WxH] [--record FILE | --replay FILE]\n"
           "                    [--until win|lose|finish] [--runs N] [--census] [--path FILE]\n";
}

}  // namespace sim
