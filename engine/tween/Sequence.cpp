/*
 * Turns chained calls into timeline edits by id in TweenSystem, which holds the items and the
 * layout so far. Append and AppendCallback place at the current end, Join at the last insert time.
 * On a stale sequence id nothing happens, and the item stays a standalone tween that plays by
 * itself.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenSystem.h"

namespace engine {

const Sequence& Sequence::Append(const TweenControl& item) const {
    TweenSystem& system = TweenSystem::Get();
    if (const TweenRecord* s = system.Find(id_)) system.Insert(id_, s->duration, item.id());
    return *this;
}

// lastInsert includes the last item's delay: after an item with a 0.5 s delay appended at 1.0, a
// join lands at 1.5.
const Sequence& Sequence::Join(const TweenControl& item) const {
    TweenSystem& system = TweenSystem::Get();
    if (const TweenRecord* s = system.Find(id_)) system.Insert(id_, s->lastInsert, item.id());
    return *this;
}

const Sequence& Sequence::Insert(float seconds, const TweenControl& item) const {
    TweenSystem::Get().Insert(id_, seconds, item.id());
    return *this;
}

const Sequence& Sequence::AppendInterval(float seconds) const {
    TweenSystem::Get().AppendInterval(id_, seconds);
    return *this;
}

const Sequence& Sequence::AppendCallback(std::function<void()> callback) const {
    TweenSystem& system = TweenSystem::Get();
    if (const TweenRecord* s = system.Find(id_)) system.InsertCallback(id_, s->duration, std::move(callback));
    return *this;
}

const Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) const {
    TweenSystem::Get().InsertCallback(id_, seconds, std::move(callback));
    return *this;
}

float Sequence::Duration() const {
    const TweenRecord* s = TweenSystem::Get().Find(id_);
    return s ? static_cast<float>(s->duration) : 0.0f;
}

}  // namespace engine
