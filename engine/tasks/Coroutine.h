#pragma once
// The one place that reaches the coroutine library: <coroutine> where the standard library has it, the
// engine's own CoroutineShim.h on older libc++ (the web build). Everything else uses engine::coro.

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include "engine/tasks/CoroutineShim.h"
#endif

namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
