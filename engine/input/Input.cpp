#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) return Touch{};
    return touches_[static_cast<std::size_t>(index)];
}

void Input::QueueEvent(const TouchEvent& event) {
    if (recorder_) recorder_(event);
    queue_.push_back(event);
}

Touch* Input::Find(std::int64_t fingerId) {
    for (Touch& t : touches_) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

bool Input::Apply(const TouchEvent& event) {
    Touch* touch = Find(event.fingerId);
    const bool finished =
        touch && (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled);
    switch (event.kind) {
        case TouchEvent::Kind::Down:
            if (finished) return false;  // the same finger again: after its end has been seen
            if (!touch) {
                touches_.push_back(Touch{event.fingerId, event.position, Vector2{0.0f}, TouchPhase::Began});
                frameStart_.push_back(event.position);
                return true;
            }
            [[fallthrough]];  // a repeated down of a held finger is a move
        case TouchEvent::Kind::Move: {
            if (!touch) return true;  // a finger we never saw go down: nothing to move
            if (finished) return false;
            touch->position = event.position;
            if (touch->phase == TouchPhase::Began) return true;  // Began keeps delta 0
            const auto index = static_cast<std::size_t>(touch - touches_.data());
            touch->deltaPosition = touch->position - frameStart_[index];
            touch->phase = touch->deltaPosition == Vector2{0.0f} ? TouchPhase::Stationary : TouchPhase::Moved;
            return true;
        }
        case TouchEvent::Kind::Up:
        case TouchEvent::Kind::Cancel: {
            if (!touch) return true;
            if (finished || touch->phase == TouchPhase::Began) return false;
            const auto index = static_cast<std::size_t>(touch - touches_.data());
            if (event.kind == TouchEvent::Kind::Up) touch->position = event.position;  // a cancel keeps it
            touch->deltaPosition = touch->position - frameStart_[index];
            touch->phase = event.kind == TouchEvent::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            return true;
        }
    }
    return true;
}

void Input::BeginFrame() {
    // Touches whose end was shown last frame go; the others start the frame stationary.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        if (touches_[i].phase == TouchPhase::Ended || touches_[i].phase == TouchPhase::Canceled) continue;
        touches_[kept] = touches_[i];
        touches_[kept].phase = TouchPhase::Stationary;
        touches_[kept].deltaPosition = Vector2{0.0f};
        frameStart_[kept] = touches_[kept].position;
        ++kept;
    }
    touches_.resize(kept);
    frameStart_.resize(kept);

    // Once one event of a finger has to wait, every later event of that finger waits with it.
    // The two event buffers take turns, so that a drag's event per frame allocates nothing.
    pending_.clear();
    pending_.swap(queue_);
    waiting_.clear();
    for (const TouchEvent& event : pending_) {
        const bool fingerWaits =
            std::find(waiting_.begin(), waiting_.end(), event.fingerId) != waiting_.end();
        if (fingerWaits || !Apply(event)) {
            queue_.push_back(event);
            if (!fingerWaits) waiting_.push_back(event.fingerId);
        }
    }
}

void Input::Reset() {
    touches_.clear();
    frameStart_.clear();
    queue_.clear();
}

}  // namespace engine
