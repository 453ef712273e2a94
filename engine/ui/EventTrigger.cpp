/*
 * Keeps listeners grouped by event type and calls the matching ones when a pointer event arrives.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

void EventTrigger::AddListener(EventTriggerType type, std::function<void(PointerEventData&)> listener) {
    for (Entry& entry : triggers) {
        if (entry.eventID == type) {
            entry.callback.AddListener(std::move(listener));
            return;
        }
    }
    triggers.push_back({type, {}});
    triggers.back().callback.AddListener(std::move(listener));
}

void EventTrigger::Raise(EventTriggerType type, PointerEventData& e) {
    // Index loop: a listener may add entries.
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        // Goes on after a match: the public list may hold several entries of one type, though
        // AddListener extends the first.
        if (triggers[i].eventID == type) triggers[i].callback.Invoke(e);
    }
}

}  // namespace engine
