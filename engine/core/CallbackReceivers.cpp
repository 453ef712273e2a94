/*
 * Keeps the receivers in a vector sorted by instance id, so finding one is a binary search. While
 * a walk runs the vector neither grows nor shrinks: Add parks the component in pending_ and Remove
 * only nulls its entry. Settle, run around the outermost walk, sweeps the holes and merges the
 * parked components.
 */
#include "engine/core/CallbackReceivers.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

namespace {
bool ById(std::int64_t id, std::int64_t other) {
    return id < other;
}
}  // namespace

void CallbackReceivers::Add(Component& component) {
    if (walking_ > 0) {
        pending_.push_back(&component);
    } else {
        Insert(component);
    }
}

CallbackReceivers::CallbackReceivers() {
    entries_.reserve(256);
    pending_.reserve(64);
}

void CallbackReceivers::Insert(Component& component) {
    const std::int64_t id = component.GetInstanceID();
    auto at = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const Entry& e, std::int64_t key) { return ById(e.id, key); });
    // An id already present means the component left and came back before a sweep, or was added
    // twice; either way it keeps one entry.
    if (at != entries_.end() && at->id == id) {
        at->component = &component;  // refill its own hole
        return;
    }
    entries_.insert(at, Entry{id, &component});
}

void CallbackReceivers::Remove(Component& component) {
    // A component added during the current walk may still be parked here; left behind, it would be
    // inserted by the next Settle.
    pending_.erase(std::remove(pending_.begin(), pending_.end(), &component), pending_.end());
    const std::int64_t id = component.GetInstanceID();
    auto at = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const Entry& e, std::int64_t key) { return ById(e.id, key); });
    if (at != entries_.end() && at->id == id && at->component) {
        at->component = nullptr;
        holes_ = true;  // swept by the next walk, so removing many costs one pass
    }
}

// Must run only outside a walk, because erasing or inserting shifts the entries that ForEach
// visits by index.
void CallbackReceivers::Settle() {
    if (holes_) {
        entries_.erase(
            std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.component; }),
            entries_.end());
        holes_ = false;
    }
    if (!pending_.empty()) {
        for (Component* c : pending_) Insert(*c);
        pending_.clear();
    }
}

std::size_t CallbackReceivers::size() const {
    std::size_t n = pending_.size();
    for (const Entry& e : entries_) n += e.component ? 1 : 0;
    return n;
}

}  // namespace engine
