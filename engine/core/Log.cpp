/*
 * Sends each message to the installed sink, or to the platform's log when there is none. SetSink
 * hands back the sink it replaces, which lets LogCapture record lines during its lifetime and then
 * put the former one back, so nested captures must end in reverse order of creation. FormatTexts
 * fills numbered placeholders and leaves those it cannot resolve as written.
 */
#include "engine/core/Log.h"

#include <cstdio>

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace engine {

namespace {

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

void WritePlatform(LogLevel level, const std::string& message) {
#ifdef __ANDROID__
    const int priority = level == LogLevel::Error     ? ANDROID_LOG_ERROR
                         : level == LogLevel::Warning ? ANDROID_LOG_WARN
                                                      : ANDROID_LOG_INFO;
    __android_log_write(priority, "Zedavavo", message.c_str());
#else
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, message.c_str());
#endif
}

}  // namespace

void Log::Write(LogLevel level, const std::string& message) {
    if (const Sink& sink = CurrentSink()) {
        sink(level, message);
    } else {
        WritePlatform(level, message);
    }
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

std::string Log::FormatTexts(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // A doubled brace gives one literal brace and is consumed as a pair, so "{{0}}" becomes
        // "{0}" without a substitution.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            const std::size_t close = format.find('}', i);
            if (close != std::string_view::npos && close > i + 1) {
                const std::string_view digits = format.substr(i + 1, close - i - 1);
                // At most three digits are accepted, which keeps the index below 1000. For a
                // non-digit the unsigned index may wrap, but numeric is false by then and the
                // index goes unused.
                bool numeric = digits.size() <= 3;
                std::size_t index = 0;
                for (char d : digits) {
                    numeric = numeric && d >= '0' && d <= '9';
                    index = index * 10 + static_cast<std::size_t>(d - '0');
                }
                // With two arguments "{1}" yields the second and the scan resumes after the
                // closing brace; "{2}" and "{x}" fail here and are copied character by character.
                if (numeric && index < args.size()) {
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, const std::string& text) {
        lines_.push_back({level, text});
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const Line& line : lines_) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine
