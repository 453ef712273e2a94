/*
 * A Routine owns its coroutine frame only until it starts; after that the frame frees itself when
 * the body ends, or the scheduler destroys it at a wait.
 */
#include "engine/tasks/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void StartRoutine(Component& owner, Routine routine) {
    if (!routine.handle_) return;
    if (!owner.gameObject().activeInHierarchy()) {
        Log::Error("StartRoutine: \"{0}\" is not active, the routine does not run",
                   owner.gameObject().name());
        return;  // `routine` destroys the frame
    }
    auto handle = routine.handle_;
    // Ownership is given up before resuming: a body that never waits frees its own frame inside
    // resume(), and the parameter's destructor would then destroy it a second time.
    routine.handle_ = nullptr;
    handle.promise().BindOwner(owner);
    handle.resume();
}

void StopRoutines(Component& owner) {
    TaskScheduler::StopRoutines(owner);
}

}  // namespace engine
