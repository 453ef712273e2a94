/*
 * Keeps the live coroutine promises in a doubly linked list, newest first, and decides whether a
 * routine may go on. Constructing a promise links it and destroying it unlinks it, so the list and
 * the count follow the frames' lifetimes. BindOwner stores what MustStop later compares.
 */
#include "engine/tasks/ScheduledPromise.h"

#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

ScheduledPromise::ScheduledPromise() : next_(first_) {
    if (first_) first_->previous_ = this;
    first_ = this;
    ++liveCount_;
}

ScheduledPromise::~ScheduledPromise() {
    if (previous_) {
        previous_->next_ = next_;
    } else {
        first_ = next_;
    }
    if (next_) next_->previous_ = previous_;
    --liveCount_;
}

void ScheduledPromise::unhandled_exception() const {
    const char* kind = owner_ ? "A routine" : "A task";
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("{0} ended with an exception: {1}", kind, e.what());
    } catch (...) {
        Log::Error("{0} ended with an exception of unknown type", kind);
    }
}

void ScheduledPromise::BindOwner(const Component& owner) {
    owner_ = &owner;
    ownerLife_ = owner.lifeToken();
    ownerDeactivations_ = owner.deactivationCount();
}

bool ScheduledPromise::MustStop() const {
    if (!owner_) return false;
    // The life token is tested before the owner is touched, since the pointer may dangle once the
    // owner is gone.
    return stopRequested_ || !ownerLife_->alive || owner_->deactivationCount() != ownerDeactivations_;
}

}  // namespace engine
