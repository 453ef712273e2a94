#pragma once
// The coroutine library's few names, for standard libraries that lack <coroutine> (libc++ 13, the web build).
// The compiler looks them up in std; they are built on its coroutine builtins. Unlike the older
// <experimental/coroutine>, resume() and destroy() are const, as the engine's tasks need. Included only by
// engine/tasks/Coroutine.h, and only when <coroutine> is missing.

#include <cstddef>
#include <functional>
#include <memory>

namespace std {

template <class Result, class... Args>
struct coroutine_traits {
    using promise_type = typename Result::promise_type;
};

template <class Promise = void>
struct coroutine_handle;

template <>
struct coroutine_handle<void> {
    constexpr coroutine_handle() noexcept = default;
    constexpr coroutine_handle(nullptr_t) noexcept {}
    static coroutine_handle from_address(void* address) noexcept {
        coroutine_handle h;
        h.frame_ = address;
        return h;
    }
    constexpr void* address() const noexcept { return frame_; }
    constexpr explicit operator bool() const noexcept { return frame_ != nullptr; }
    bool done() const { return __builtin_coro_done(frame_); }
    void operator()() const { resume(); }
    void resume() const { __builtin_coro_resume(frame_); }
    void destroy() const { __builtin_coro_destroy(frame_); }

  protected:
    void* frame_ = nullptr;
};

template <class Promise>
struct coroutine_handle : coroutine_handle<> {
    constexpr coroutine_handle() noexcept = default;
    constexpr coroutine_handle(nullptr_t) noexcept {}
    static coroutine_handle from_promise(Promise& promise) noexcept {
        coroutine_handle h;
        h.frame_ = __builtin_coro_promise(std::addressof(promise), alignof(Promise), true);
        return h;
    }
    static coroutine_handle from_address(void* address) noexcept {
        coroutine_handle h;
        h.frame_ = address;
        return h;
    }
    Promise& promise() const {
        return *static_cast<Promise*>(__builtin_coro_promise(frame_, alignof(Promise), false));
    }
};

inline bool operator==(coroutine_handle<> a, coroutine_handle<> b) noexcept {
    return a.address() == b.address();
}

template <class Promise>
struct hash<coroutine_handle<Promise>> {
    size_t operator()(const coroutine_handle<Promise>& h) const noexcept {
        return hash<void*>()(h.address());
    }
};

struct suspend_never {
    constexpr bool await_ready() const noexcept { return true; }
    constexpr void await_suspend(coroutine_handle<>) const noexcept {}
    constexpr void await_resume() const noexcept {}
};

struct suspend_always {
    constexpr bool await_ready() const noexcept { return false; }
    constexpr void await_suspend(coroutine_handle<>) const noexcept {}
    constexpr void await_resume() const noexcept {}
};

}  // namespace std
