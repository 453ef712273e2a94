#pragma once
// The part of a coroutine's promise that the scheduler knows: whether it is a routine bound to an owner
// (and whether that owner still allows it to run), and the bookkeeping of live coroutines for tests.
// Tasks and routines derive their promise types from it.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tasks/Coroutine.h"
#include "engine/tasks/FramePool.h"

namespace engine {

class Component;

class ScheduledPromise {
  public:
    ScheduledPromise();
    ~ScheduledPromise();
    ScheduledPromise(const ScheduledPromise&) = delete;
    ScheduledPromise& operator=(const ScheduledPromise&) = delete;

    // The coroutine's frame comes from the frame pool and goes back to it.
    static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { FramePool::Release(frame, size); }

    coro::suspend_never final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    // Logs the escaping exception at error level; the coroutine then ends (and only it).
    void unhandled_exception() const;

    // Routines: binds the owner whose death or deactivation stops the routine.
    void BindOwner(const Component& owner);
    const Component* owner() const { return owner_; }
    // True for a routine whose owner was destroyed, deactivated since the start, or told to stop.
    bool MustStop() const;
    void RequestStop() { stopRequested_ = true; }

    // Live coroutines, linked so that StopRoutines and the live count can walk them.
    static ScheduledPromise* first() { return first_; }
    ScheduledPromise* next() const { return next_; }
    static std::size_t liveCount() { return liveCount_; }

  private:
    const Component* owner_ = nullptr;
    std::shared_ptr<const LifeToken> ownerLife_;
    std::uint32_t ownerDeactivations_ = 0;
    bool stopRequested_ = false;

    ScheduledPromise* previous_ = nullptr;
    ScheduledPromise* next_ = nullptr;
    static inline ScheduledPromise* first_ = nullptr;
    static inline std::size_t liveCount_ = 0;
};

}  // namespace engine
