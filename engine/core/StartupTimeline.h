#pragma once
// Where the game's start-up goes: each subsystem marks the moment its start-up step is done, with the seconds
// since the process started and the resident memory then, and the desktop platform logs the whole timeline
// as one line when the first picture is on screen (in the browser the seconds count from the page's start, so
// that the first step holds the download and the compiling of the program):
//   start-up: program loaded 40 ms +9 MB, SDL video 25 ms +3 MB, ..., first frame 60 ms +2 MB; first picture
//   after 0.64 s, 142 MB resident
// A mark names the step that ends with it; a Span inside a step is shown within it, in brackets
// ("scene 182 ms +6 MB (font atlas 120 ms +5 MB)"). Marks after the first picture are ignored. Where the
// process clock or the memory figures cannot be read, times count from the first use and memory is left out.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class StartupTimeline {
  public:
    // Records the end of a start-up step; ignored once Finish has run.
    static void Mark(std::string_view step);
    // Marks the last step and returns the line described above; later marks are ignored.
    static std::string Finish(std::string_view lastStep);

    // Seconds since the process started (in the browser: since the page's start, Module.pageStart).
    static double SecondsSinceProcessStart();
    // Resident memory of the process in bytes; 0 where it cannot be read.
    static std::size_t ResidentBytes();

    // Back to an empty timeline that accepts marks (tests).
    static void ResetForTests();

    // Measures a part of the step under way, from construction to destruction.
    class Span {
      public:
        explicit Span(std::string_view name);
        ~Span();
        Span(const Span&) = delete;
        Span& operator=(const Span&) = delete;

      private:
        std::string name_;
        double start_;
        std::size_t resident_;
    };
};

}  // namespace engine
