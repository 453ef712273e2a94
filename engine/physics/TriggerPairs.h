#pragma once
// TriggerPairs: which trigger pairs overlap now, compared with the step before, so that each pair reports
// OnTriggerEnter once when it starts to overlap. Internal to engine/physics.

#ifndef ZEDAVAVO_INSIDE_ENGINE_PHYSICS
#error "engine/physics/TriggerPairs.h is private to engine/physics"
#endif

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Collider;

class TriggerPairs {
  public:
    // Collects the overlaps of one step: call Begin, Add each overlapping pair (duplicates are fine), then
    // Finish, which returns the pairs that did not overlap in the previous step, in a stable order (valid
    // until the next Finish).
    struct Pair {
        Ref<Collider> a;
        Ref<Collider> b;
    };
    // Room for a busy scene's pairs from the start, so that the first crowded steps allocate nothing either.
    TriggerPairs();
    void Begin();
    void Add(Collider& a, Collider& b);
    // Whether the pair was added since Begin.
    bool Has(const Collider& a, const Collider& b) const;
    const std::vector<Pair>& Finish();

    // The collider left the world: its pairs are separated, and overlap again means enter again.
    void Forget(const Collider& collider);

    // Calls OnTriggerEnter on both objects of each pair, skipping colliders that left the world meanwhile.
    static void Dispatch(const std::vector<Pair>& enters);

    std::size_t overlapping() const { return previous_.size(); }

  private:
    using Key = std::pair<std::int64_t, std::int64_t>;
    struct Candidate {
        Key key;
        Pair pair;
    };
    // Every list keeps its capacity from step to step, so that steady steps allocate nothing.
    std::vector<Key> previous_;  // sorted
    std::vector<Key> now_;       // the next previous_; the two take turns
    std::vector<Candidate> current_;
    std::vector<Pair> enters_;
};

}  // namespace engine
