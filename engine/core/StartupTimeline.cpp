/*
 * Collects start-up marks in one process-wide timeline and turns them into a single log line. A
 * Span adds its measured time and memory growth to a pending list when it is destroyed, and the
 * next Mark takes that list as the parts of the step it closes. Marks store absolute readings;
 * Finish records the last one, closes the timeline and prints the differences between neighbours.
 * Clock and memory come from /proc on Linux, with a steady clock or a zero as the fallback
 * elsewhere.
 */
#include "engine/core/StartupTimeline.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#elif defined(__linux__)
#include <time.h>
#include <unistd.h>
#endif

namespace engine {

namespace {

struct Part {
    std::string name;
    double seconds;
    long long grown;  // bytes of resident memory
};

// Holds absolute readings, not durations: Finish subtracts the previous step's values, so the
// steps must stay in the order they were marked.
struct Step {
    std::string name;
    double at;  // seconds since the process started
    std::size_t resident;
    std::vector<Part> parts;
};

struct Timeline {
    std::vector<Step> steps;
    std::vector<Part> pendingParts;  // of the step under way
    bool finished = false;
};

// A function-local static is built on first use, so a Mark or Span in another file's static
// initialiser finds it ready.
Timeline& State() {
    static Timeline timeline;
    return timeline;
}

#if defined(__linux__)
// The process's start in seconds since boot: field 22 of /proc/self/stat, in clock ticks.
double ProcessStartSinceBoot() {
    std::FILE* file = std::fopen("/proc/self/stat", "r");
    if (!file) return -1.0;
    char buffer[1024];
    const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, file);
    std::fclose(file);
    buffer[n] = '\0';
    // The command name (field 2) may hold spaces and parentheses: count fields after its last ')'.
    const char* at = nullptr;
    for (const char* p = buffer; *p; ++p) {
        if (*p == ')') at = p;
    }
    if (!at) return -1.0;
    unsigned long long ticks = 0;
    // The space right after the ')' moves the count from 2 to 3, so the twentieth space is the one
    // in front of field 22.
    int field = 2;
    for (const char* p = at + 1; *p && field < 22; ++p) {
        if (*p == ' ') {
            ++field;
            if (field == 22) ticks = std::strtoull(p + 1, nullptr, 10);
        }
    }
    // Too few fields gives -1, which SecondsSinceProcessStart takes as "cannot be read". At 100
    // ticks a second, 123450 ticks become 1234.5 s.
    return field == 22 ? static_cast<double>(ticks) / static_cast<double>(::sysconf(_SC_CLK_TCK)) : -1.0;
}
#endif

std::string Megabytes(std::size_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text;
}

// " 120 ms +5 MB"; the memory only where it could be read.
std::string Figures(double seconds, long long grown, bool withMemory) {
    char text[32];
    std::snprintf(text, sizeof text, " %.0f ms", seconds * 1000.0);
    std::string figures = text;
    if (withMemory) {
        // The sign is written apart and the size made positive before the unsigned cast: -3145728
        // bytes gives " -3 MB".
        figures +=
            (grown >= 0 ? " +" : " -") + Megabytes(static_cast<std::size_t>(grown >= 0 ? grown : -grown));
    }
    return figures;
}

}  // namespace

double StartupTimeline::SecondsSinceProcessStart() {
#if defined(__EMSCRIPTEN__)
    // From the page's start (Module.pageStart, on performance.now()'s clock; else the start of its loading),
    // so that the download and the compiling before main show.
    static const double pageStart =
        EM_ASM_DOUBLE({ return typeof Module.pageStart == 'number' ? Module.pageStart : 0; });
    return (emscripten_get_now() - pageStart) / 1000.0;
#else
#if defined(__linux__)
    // Read once, since the start never changes. CLOCK_BOOTTIME counts from boot as the start does,
    // so they can be subtracted: a start at 1234.50 and a reading of 1234.62 give 0.12 s.
    static const double start = ProcessStartSinceBoot();
    timespec now{};
    if (start >= 0.0 && ::clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - start;
    }
#endif
    static const auto first = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - first).count();
#endif
}

std::size_t StartupTimeline::ResidentBytes() {
#if defined(__linux__)
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    if (!file) return 0;
    unsigned long long size = 0, resident = 0;
    const int read = std::fscanf(file, "%llu %llu", &size, &resident);
    std::fclose(file);
    // The second figure of statm is in pages, so 2500 pages of 4096 bytes are 10240000 bytes.
    if (read == 2)
        return static_cast<std::size_t>(resident) * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
#endif
    return 0;
}

void StartupTimeline::Mark(std::string_view step) {
    Timeline& timeline = State();
    if (timeline.finished) return;
    timeline.steps.push_back(
        {std::string(step), SecondsSinceProcessStart(), ResidentBytes(), std::move(timeline.pendingParts)});
    // A moved-from vector has no guaranteed content; clearing it ensures the next step starts
    // without parts.
    timeline.pendingParts.clear();
}

StartupTimeline::Span::Span(std::string_view name)
    : name_(name), start_(SecondsSinceProcessStart()), resident_(ResidentBytes()) {}

// The part goes to whichever Mark comes after this point, so a Span must end before its step is
// marked. Nested spans are listed inner first, and the outer time includes the inner.
StartupTimeline::Span::~Span() {
    Timeline& timeline = State();
    if (timeline.finished) return;
    const std::size_t resident = ResidentBytes();
    timeline.pendingParts.push_back({std::move(name_), SecondsSinceProcessStart() - start_,
                                     static_cast<long long>(resident) - static_cast<long long>(resident_)});
}

std::string StartupTimeline::Finish(std::string_view lastStep) {
    // Must come before finished is set, or Mark would drop the last step.
    Mark(lastStep);
    Timeline& timeline = State();
    timeline.finished = true;
    std::string line = "start-up:";
    // Starting at zero charges the first step with everything since the process started. Marks at
    // 0.040 s and 0.065 s print as 40 ms and 25 ms.
    double previousAt = 0.0;
    std::size_t previousResident = 0;
    for (std::size_t i = 0; i < timeline.steps.size(); ++i) {
        const Step& step = timeline.steps[i];
        const bool withMemory = step.resident > 0;
        line += (i == 0 ? " " : ", ") + step.name +
                Figures(step.at - previousAt,
                        static_cast<long long>(step.resident) - static_cast<long long>(previousResident),
                        withMemory);
        for (std::size_t p = 0; p < step.parts.size(); ++p) {
            const Part& part = step.parts[p];
            line += (p == 0 ? " (" : ", ") + part.name + Figures(part.seconds, part.grown, withMemory);
        }
        if (!step.parts.empty()) line += ")";
        previousAt = step.at;
        previousResident = step.resident;
    }
    char total[96];
    std::snprintf(total, sizeof total, "; first picture after %.2f s", previousAt);
    line += total;
    if (previousResident > 0) line += ", " + Megabytes(previousResident) + " resident";
    return line;
}

void StartupTimeline::ResetForTests() {
    State() = Timeline{};
}

}  // namespace engine
