#pragma once
// FramePool: the memory of coroutine frames (tasks and routines), reused. A finished coroutine's frame goes
// to a free list of its size class and the next coroutine of that class takes it, so that a game which keeps
// starting the same kinds of tasks (a coin flight, a swell, a shake) stops touching the heap once it has run
// each of them as often at once as it ever does. Frames above the largest class come from the heap as usual.
// Main thread only, like the coroutines themselves; the pooled blocks are kept until the process ends.

#include <cstddef>

namespace engine {

class FramePool {
  public:
    static void* Allocate(std::size_t size);
    static void Release(void* frame, std::size_t size) noexcept;

    // Blocks waiting in the free lists (tests).
    static std::size_t freeCount();

    FramePool() = delete;
};

}  // namespace engine
