#pragma once
// The engine log: Log::Info / Warning / Error with "{0}"-style placeholders. Lines go to stderr on the
// desktop and to logcat on Android; tests capture them with Log::SetSink.

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
  public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    template <typename... Args>
    static void Info(std::string_view format, const Args&... args) {
        Write(LogLevel::Info, Format(format, args...));
    }
    template <typename... Args>
    static void Warning(std::string_view format, const Args&... args) {
        Write(LogLevel::Warning, Format(format, args...));
    }
    template <typename... Args>
    static void Error(std::string_view format, const Args&... args) {
        Write(LogLevel::Error, Format(format, args...));
    }

    // "{N}" is replaced by the N-th argument, "{{" and "}}" are literal braces; an index without an argument
    // is left as written.
    template <typename... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        const std::vector<std::string> texts{ToText(args)...};
        return FormatTexts(format, texts);
    }

    static void Write(LogLevel level, const std::string& message);

    // Replaces where lines go (an empty sink restores the platform's default); returns the previous sink.
    static Sink SetSink(Sink sink);

  private:
    template <typename T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            std::ostringstream out;
            out << value;
            return out.str();
        }
    }
    static std::string FormatTexts(std::string_view format, const std::vector<std::string>& args);
};

// Captures log lines for the lifetime of the object (tests).
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& lines() const { return lines_; }
    bool Contains(LogLevel level, std::string_view fragment) const;

  private:
    std::vector<Line> lines_;
    Log::Sink previous_;
};

}  // namespace engine
