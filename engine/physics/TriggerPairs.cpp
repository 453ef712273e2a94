#include "engine/physics/TriggerPairs.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

TriggerPairs::TriggerPairs() {
    constexpr std::size_t kPairs = 256;
    previous_.reserve(kPairs);
    now_.reserve(kPairs);
    current_.reserve(kPairs);
    enters_.reserve(kPairs);
}

void TriggerPairs::Begin() {
    current_.clear();
}

void TriggerPairs::Add(Collider& a, Collider& b) {
    // Ordered by instance id, so that (a, b) and (b, a) are one pair and the dispatch order is stable.
    if (b.GetInstanceID() < a.GetInstanceID()) {
        current_.push_back({{b.GetInstanceID(), a.GetInstanceID()}, {Ref<Collider>(b), Ref<Collider>(a)}});
    } else {
        current_.push_back({{a.GetInstanceID(), b.GetInstanceID()}, {Ref<Collider>(a), Ref<Collider>(b)}});
    }
}

bool TriggerPairs::Has(const Collider& a, const Collider& b) const {
    const Key key = std::minmax(a.GetInstanceID(), b.GetInstanceID());
    // A step finds a handful of pairs: a scan of them, unsorted until Finish.
    return std::any_of(current_.begin(), current_.end(), [&key](const Candidate& c) { return c.key == key; });
}

const std::vector<TriggerPairs::Pair>& TriggerPairs::Finish() {
    std::sort(current_.begin(), current_.end(),
              [](const Candidate& x, const Candidate& y) { return x.key < y.key; });
    current_.erase(std::unique(current_.begin(), current_.end(),
                               [](const Candidate& x, const Candidate& y) { return x.key == y.key; }),
                   current_.end());
    enters_.clear();
    now_.clear();
    for (const Candidate& c : current_) {
        now_.push_back(c.key);
        if (!std::binary_search(previous_.begin(), previous_.end(), c.key)) enters_.push_back(c.pair);
    }
    previous_.swap(now_);
    return enters_;
}

void TriggerPairs::Forget(const Collider& collider) {
    const std::int64_t id = collider.GetInstanceID();
    std::erase_if(previous_, [id](const Key& k) { return k.first == id || k.second == id; });
}

void TriggerPairs::Dispatch(const std::vector<Pair>& enters) {
    // A handler may deactivate or destroy either side (a collected coin); the other side then hears nothing.
    const auto live = [](const Ref<Collider>& c) { return c && c->isActiveAndEnabled(); };
    for (const Pair& p : enters) {
        if (!live(p.a) || !live(p.b)) continue;
        p.a->gameObject().SendTriggerEnter(*p.b);
        if (!live(p.a) || !live(p.b)) continue;
        p.b->gameObject().SendTriggerEnter(*p.a);
    }
}

}  // namespace engine
