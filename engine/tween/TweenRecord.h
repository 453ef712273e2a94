#pragma once
// Internal to engine/tween: one pooled tween or sequence. Records live in a stable pool and are reused;
// a handle names a record by index and generation, and the generation changes when the record is let go.

#ifndef ZEDAVAVO_INSIDE_ENGINE_TWEEN
#error "engine/tween/TweenRecord.h is private to engine/tween"
#endif

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTrack.h"

namespace engine {

// A nested tween or sequence (child set) or a callback (child empty) at `start` seconds of a sequence.
struct SequenceItem {
    TweenId child;
    double start = 0.0;
    std::function<void()> callback;
    bool fired = false;  // callbacks: passed going forward in this pass
};

struct TweenRecord {
    std::uint32_t index = 0;
    std::uint32_t generation = 1;
    bool live = false;
    bool isSequence = false;
    bool nested = false;
    bool started = false;    // start values taken and OnStart run
    bool completed = false;  // at the end of the last loop
    bool completing =
        false;  // Complete is moving it to the end: a Complete from its callbacks waits for that

    // Options.
    double duration = 0.0;  // one pass
    float delay = 0.0f;
    int loops = 1;  // passes in all, or -1 for endless
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool unscaled = false;
    const void* target = nullptr;
    std::shared_ptr<const LifeToken> targetLife;

    // Where the timeline stands: `time` in [0, Length()], split into the pass and the position in it.
    double delayElapsed = 0.0;
    double time = 0.0;
    int pass = 0;
    double position = 0.0;
    double childPosition = 0.0;  // sequences: the position (in pass time) the items were last moved to

    TweenTrack track;                 // value tweens
    std::vector<SequenceItem> items;  // sequences, ordered by start
    double lastInsert = 0.0;          // sequences: where Join puts the next item (the last item's start)

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    double Length() const { return loops < 0 ? std::numeric_limits<double>::infinity() : loops * duration; }
    bool TargetGone() const { return targetLife && !targetLife->alive; }
};

}  // namespace engine
