/*
 * Keeps tweens and sequences in a pool of records and moves them along their timelines. Update
 * advances the standalone records; Goto turns a new time into passes and a position, which either
 * writes a value or moves a sequence's items, each through Goto again. User callbacks run in the
 * middle of this and may end the very record being moved, so the code notes the generation
 * beforehand and stops when it has changed. An ended record stays readable until the outermost
 * guarded call returns, and only then is it cleared and reused.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Frame times are floats summed frame by frame: a boundary closer than this counts as reached, so a 1.2 s
// pass ends after 12 frames of 0.1 s.
constexpr double kEpsilon = 1e-5;

struct PassPoint {
    int pass;
    double position;
};

// With a duration of 1 and 3 loops, time 2.5 is pass 2 at 0.5. Time 3 is the end of pass 2, not
// the start of a pass 3.
PassPoint Split(const TweenRecord& r, double time) {
    if (r.loops >= 0 && time >= r.Length()) return {r.loops - 1, r.duration};
    if (r.duration <= 0.0) return {0, 0.0};
    // Most updates stay in the pass they are in: no division then.
    const double passStart = r.pass * r.duration;
    // The tolerance must match the division below: a time within kEpsilon of the pass end already
    // belongs to the next pass, at position 0.
    if (time >= passStart && time + kEpsilon < passStart + r.duration) return {r.pass, time - passStart};
    const int pass = static_cast<int>(std::floor((time + kEpsilon) / r.duration));
    return {pass, std::max(0.0, time - pass * r.duration)};
}

// Runs a callback of `r`; false when that (or anything it did) let `r` go.
bool Fire(TweenRecord& r, std::uint32_t generation, const std::function<void()>& callback) {
    // The callable lives in the record, which is not cleared before the outermost call returns, so
    // a callback may kill its own tween while it runs.
    if (callback) callback();
    return r.generation == generation;
}

}  // namespace

// Marks the outermost call into the system; released records are recycled when it returns.
class TweenSystem::CallGuard {
  public:
    explicit CallGuard(TweenSystem& system) : system_(system) { ++system_.depth_; }
    ~CallGuard() {
        // The depth is already 0 during Flush, so a call made by a destroyed capture counts as an
        // outermost call of its own.
        if (--system_.depth_ == 0) system_.Flush();
    }
    CallGuard(const CallGuard&) = delete;
    CallGuard& operator=(const CallGuard&) = delete;

  private:
    TweenSystem& system_;
};

TweenSystem& TweenSystem::Get() {
    static TweenSystem system;
    return system;
}

// Prefers a freed record, else takes the next index and adds a chunk when the last one is full.
// Chunks never move their records, so a TweenRecord reference stays valid when a callback creates
// tweens.
TweenRecord& TweenSystem::Allocate() {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = size_++;
        if (index / kChunk == chunks_.size()) {
            chunks_.push_back(std::make_unique<TweenRecord[]>(kChunk));
            // Room for every record to be let go: releasing allocates nothing between growths of the pool.
            free_.reserve(chunks_.size() * kChunk);
            released_.reserve(chunks_.size() * kChunk);
        }
        At(index).index = index;
    }
    TweenRecord& r = At(index);
    r.live = true;
    order_.push_back(TweenId{index, r.generation});
    return r;
}

TweenId TweenSystem::CreateTween(TweenTrack track, float duration) {
    TweenRecord& r = Allocate();
    r.track = std::move(track);
    r.duration = std::max(0.0, static_cast<double>(duration));
    return {r.index, r.generation};
}

TweenId TweenSystem::CreateSequence() {
    TweenRecord& r = Allocate();
    r.isSequence = true;
    return {r.index, r.generation};
}

TweenRecord* TweenSystem::Find(TweenId id) {
    if (id.index >= size_) return nullptr;
    TweenRecord& r = At(id.index);
    // Releasing raises the generation, which makes old handles fail here. Records start at
    // generation 1, so a default id does not match a fresh one.
    return r.live && r.generation == id.generation ? &r : nullptr;
}

TweenRecord* TweenSystem::FindUnstarted(TweenId id, const char* option) {
    TweenRecord* r = Find(id);
    // A dead id gives null without a warning; only a live tween that is past configuring is
    // reported.
    if (r && (r->started || r->nested)) {
        Log::Warning("Tween: {0} is ignored once the tween has started or joined a sequence", option);
        return nullptr;
    }
    return r;
}

void TweenSystem::Update(float scaledDeltaTime, float unscaledDeltaTime) {
    CallGuard guard(*this);
    // Records created during this update start at the next one.
    const std::size_t count = order_.size();
    // The size is checked again on each step because a callback may call Reset, which empties the
    // list.
    for (std::size_t i = 0; i < count && i < order_.size(); ++i) {
        TweenRecord* r = Find(order_[i]);
        // Items of a sequence are moved by that sequence; advancing them here too would run them
        // twice as fast.
        if (!r || r->nested) continue;
        if (r->TargetGone()) {
            Release(*r, false);
            continue;
        }
        double dt = r->unscaled ? unscaledDeltaTime : scaledDeltaTime;
        if (r->delayElapsed < r->delay) {
            r->delayElapsed += dt;
            if (r->delayElapsed + kEpsilon < r->delay) continue;
            // Time beyond the delay goes into the tween: with a delay of 0.25 and frames of 0.1,
            // the third frame leaves 0.05 to play.
            dt = std::max(0.0, r->delayElapsed - r->delay);
            r->delayElapsed = r->delay;
        }
        const std::uint32_t generation = r->generation;
        Goto(*r, r->time + dt);
        // OnComplete has run inside Goto by now, so OnKill comes after it. A changed generation
        // means a callback already released the record.
        if (r->generation == generation && r->completed) Release(*r, true);
    }
    // Dead and nested ids are removed only after the loop, so that its indices stay valid while
    // callbacks run.
    if (!orderChanged_) return;
    orderChanged_ = false;
    order_.erase(std::remove_if(order_.begin(), order_.end(),
                                [this](TweenId id) {
                                    const TweenRecord* r = Find(id);
                                    return !r || r->nested;
                                }),
                 order_.end());
}

void TweenSystem::Startup(TweenRecord& r) {
    // Set before OnStart runs, so that moving the tween from inside that callback does not start
    // it twice. The start value is captured first as well, so OnStart cannot change it.
    r.started = true;
    if (!r.isSequence) CaptureStart(r.track);
    Fire(r, r.generation, r.onStart);
}

// Moves a record to an absolute time, in either direction. Going from 0.9 to 2.5 with a duration
// of 1 finishes pass 0 and pass 1, each with its OnStepComplete, then moves pass 2 to 0.5 and runs
// OnUpdate once.
void TweenSystem::Goto(TweenRecord& r, double to) {
    if (r.TargetGone()) {  // an item whose target was destroyed: inert, no setter and no callback
        r.time = to;
        return;
    }
    const std::uint32_t generation = r.generation;
    if (!r.started) {
        Startup(r);
        if (r.generation != generation) return;
    }
    const bool endless = r.loops < 0;
    to = std::max(0.0, to);
    // Snaps to the exact end, which the completion test below compares with. Twelve frames of 0.1f
    // add up to slightly less than a duration of 1.2f and would otherwise need one more frame.
    if (!endless && to >= r.Length() - kEpsilon) to = r.Length();

    if (endless && r.duration <= 0.0) {  // an endless loop of length zero passes once per update
        MoveInPass(r, 0.0);
        r.time = to;
        if (r.generation != generation || !Fire(r, generation, r.onUpdate)) return;
        Fire(r, generation, r.onStepComplete);
        return;
    }

    const PassPoint target = Split(r, to);
    // Each finished pass is moved to its very end, so items and callbacks late in a sequence are
    // not skipped by a long frame. The last pass is not finished here; its OnStepComplete runs
    // below with OnComplete.
    while (r.pass < target.pass) {
        MoveInPass(r, r.duration);
        if (r.generation != generation) return;
        ++r.pass;
        r.position = 0.0;
        if (!Fire(r, generation, r.onStepComplete)) return;
        // A Yoyo loop needs no rewind: its next pass begins at the end, where the items already
        // stand.
        if (r.loopType == LoopType::Restart) {
            Rewind(r);
            if (r.generation != generation) return;
        }
    }
    // A pass left backwards is first returned to its start and runs no OnStepComplete.
    while (r.pass > target.pass) {  // only items of a sequence move backwards
        MoveInPass(r, 0.0);
        if (r.generation != generation) return;
        --r.pass;
        r.position = r.duration;
    }
    MoveInPass(r, target.position);
    if (r.generation != generation) return;
    r.time = to;
    if (!Fire(r, generation, r.onUpdate)) return;

    // Moving back from the end clears the flag, so an item can complete again in the next pass of
    // its sequence.
    if (endless || to < r.Length()) {
        r.completed = false;
    } else if (!r.completed) {
        // Set before the callbacks, so that a Complete called from one of them finds nothing to
        // do.
        r.completed = true;
        if (!Fire(r, generation, r.onStepComplete)) return;
        Fire(r, generation, r.onComplete);
    }
}

void TweenSystem::MoveInPass(TweenRecord& r, double position) {
    r.position = position;
    // Odd Yoyo passes are mirrored before easing, so the way back retraces the same curve: with a
    // duration of 2, position 0.5 of pass 1 is progress 0.75.
    const bool backwards = r.loopType == LoopType::Yoyo && r.pass % 2 == 1;
    const double local = backwards ? r.duration - position : position;
    if (r.isSequence) {
        MoveItems(r, local);
    } else {
        // A tween of length zero has no progress to divide, so it goes straight to its end value,
        // or to its start value on a backward pass.
        const float linear = r.duration > 0.0 ? static_cast<float>(local) / static_cast<float>(r.duration)
                                              : (backwards ? 0.0f : 1.0f);
        ApplyProgress(r.track, engine::ApplyEase(r.ease, linear));
    }
}

void TweenSystem::MoveItems(TweenRecord& sequence, double to) {
    const std::uint32_t generation = sequence.generation;
    const double from = sequence.childPosition;
    sequence.childPosition = to;
    // The item list is fixed once the sequence started, so indices stay valid through callbacks.
    const std::size_t count = sequence.items.size();
    // Equality counts as forward: the first move goes from 0 to 0 and must still start the items
    // placed at 0.
    if (to >= from) {
        for (std::size_t i = 0; i < count; ++i) {
            SequenceItem& item = sequence.items[i];
            if (to + kEpsilon < item.start) break;  // ordered by start: nothing later is reached
            // A default child id, with generation 0, marks a callback item. Its fired flag keeps
            // it from running again on later forward moves in the same pass.
            if (!item.child.generation) {
                if (item.fired) continue;
                item.fired = true;
                if (!Fire(sequence, generation, item.callback)) return;
                continue;
            }
            TweenRecord* child = Find(item.child);
            if (!child) continue;
            // An item at 0.4 lasting 0.2 is at 0.1 when the sequence is at 0.5, and stays at 0.2
            // from 0.6 on.
            const double local = std::clamp(to - item.start, 0.0, child->Length());
            // Finished items are skipped here. An item that has not started goes through even at
            // time 0, because Goto takes its start value.
            if (child->started && child->time == local) continue;
            Goto(*child, local);
            if (sequence.generation != generation) return;
        }
        return;
    }
    // If two items animate the same property, the earlier one's start value has to be written last
    // to win.
    for (std::size_t i = count; i-- > 0;) {  // backwards: the latest item first
        SequenceItem& item = sequence.items[i];
        if (!item.child.generation) {
            if (to < item.start) item.fired = false;
            continue;
        }
        TweenRecord* child = Find(item.child);
        // An item that never started has taken no start value, so there is nothing to return it
        // to.
        if (!child || !child->started) continue;
        const double local = std::clamp(to - item.start, 0.0, child->Length());
        if (child->time == local) continue;
        Goto(*child, local);
        if (sequence.generation != generation) return;
    }
}

void TweenSystem::Rewind(TweenRecord& r) {
    if (!r.isSequence) return;  // a value tween's next pass writes its value itself
    const std::uint32_t generation = r.generation;
    MoveItems(r, 0.0);
    if (r.generation != generation) return;
    // The backward move re-arms only callbacks placed after its goal, so one at 0 seconds would
    // stay fired without this.
    for (SequenceItem& item : r.items) item.fired = false;
}

void TweenSystem::CompleteRecord(TweenRecord& r) {
    // Completing again from inside its own callbacks (update and completion alike) does nothing more: the
    // Complete under way reaches the end once.
    if (r.loops < 0 || r.completed || r.completing) return;
    if (r.TargetGone()) {
        Release(r, false);
        return;
    }
    const std::uint32_t generation = r.generation;
    r.delayElapsed = r.delay;
    r.completing = true;
    // Runs everything still ahead: a tween that has not started takes its start values and runs
    // OnStart, then plays its remaining passes with their callbacks.
    Goto(r, r.Length());
    if (r.generation != generation) return;
    r.completing = false;
    Release(r, true);
}

void TweenSystem::Complete(TweenId id) {
    CallGuard guard(*this);
    TweenRecord* r = Find(id);
    if (r && !r->nested) CompleteRecord(*r);
}

void TweenSystem::Kill(TweenId id) {
    CallGuard guard(*this);
    TweenRecord* r = Find(id);
    if (r && !r->nested) Release(*r, true);
}

int TweenSystem::CompleteTarget(const void* key) {
    return ForTarget(key, /*completing=*/true);
}

int TweenSystem::KillTarget(const void* key) {
    return ForTarget(key, /*completing=*/false);
}

int TweenSystem::ForTarget(const void* key, bool completing) {
    CallGuard guard(*this);
    int affected = 0;
    // Records made by the callbacks of these are not looked at.
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenRecord* r = Find(order_[i]);
        // Endless tweens have no end to jump to, so completing skips them and leaves them out of
        // the returned count; killing includes them.
        if (!r || r->nested || r->target != key || (completing && r->loops < 0)) continue;
        if (completing) {
            CompleteRecord(*r);
        } else {
            Release(*r, true);
        }
        ++affected;
    }
    return affected;
}

// The record is dead under its old id before OnKill runs, so calls through its handle from that
// callback do nothing. Items go with their sequence, without their own OnKill. The other fields
// stay in place until Flush.
void TweenSystem::Release(TweenRecord& r, bool runOnKill) {
    if (!r.live) return;
    r.live = false;
    ++r.generation;
    orderChanged_ = true;
    released_.push_back(r.index);
    for (const SequenceItem& item : r.items) {
        if (TweenRecord* child = Find(item.child)) Release(*child, false);
    }
    if (runOnKill && r.onKill) r.onKill();
}

void TweenSystem::Flush() {
    // Resetting a record destroys its callbacks, whose captures may own things that create tweens again.
    while (!released_.empty()) {
        const std::uint32_t index = released_.back();
        released_.pop_back();
        TweenRecord& r = At(index);
        const std::uint32_t generation = r.generation;
        std::vector<SequenceItem> items = std::move(r.items);
        items.clear();
        // Resets all options and callbacks at once. The generation is put back afterwards, or
        // handles to earlier tweens could match the record again.
        r = TweenRecord{};
        r.index = index;
        r.generation = generation;
        r.items = std::move(items);  // keeps its capacity for the next sequence
        // Comes last, so that a tween created by a destroyed capture cannot be given this record
        // half reset.
        free_.push_back(index);
    }
}

TweenRecord* TweenSystem::FindSequenceToBuild(TweenId id) {
    TweenRecord* s = Find(id);
    if (!s || !s->isSequence) return nullptr;
    // A parent reads the length of a sequence when it joins, so later additions would not fit the
    // time laid out for it.
    if (s->started || s->nested) {
        Log::Error("Sequence: items can only be added before it starts and before it joins another sequence");
        return nullptr;
    }
    return s;
}

void TweenSystem::AddItem(TweenRecord& sequence, SequenceItem item) {
    const auto at =
        std::upper_bound(sequence.items.begin(), sequence.items.end(), item.start,
                         [](double start, const SequenceItem& other) { return start < other.start; });
    sequence.items.insert(at, std::move(item));
}

void TweenSystem::Insert(TweenId sequenceId, double at, TweenId itemId) {
    TweenRecord* s = FindSequenceToBuild(sequenceId);
    if (!s) return;
    TweenRecord* item = Find(itemId);
    if (!item || item == s || item->nested || item->started) {
        Log::Error("Sequence: an item must be a new tween or sequence that is not in a sequence yet");
        return;
    }
    at = std::max(0.0, at);
    item->nested = true;
    orderChanged_ = true;
    // Must come before Length() is read, which is infinite for an endless item and would make the
    // whole sequence infinite.
    if (item->loops < 0) item->loops = 1;
    // The delay becomes part of the start and is then cleared, so it is not waited twice: at 0.4
    // with a delay of 0.1 and a length of 0.2, the item runs from 0.5 to 0.7.
    const double start = at + item->delay;
    item->delay = 0.0f;
    s->duration = std::max(s->duration, start + item->Length());
    s->lastInsert = start;  // a join starts with this item, after its delay
    AddItem(*s, SequenceItem{itemId, start, {}, false});
}

void TweenSystem::AppendInterval(TweenId sequenceId, double seconds) {
    TweenRecord* s = FindSequenceToBuild(sequenceId);
    if (!s) return;
    // A Join after an interval starts where the interval starts: 0.5 seconds added to a duration
    // of 0.6 leave lastInsert at 0.6 and the duration at 1.1.
    s->lastInsert = s->duration;
    s->duration += std::max(0.0, seconds);
}

void TweenSystem::InsertCallback(TweenId sequenceId, double at, std::function<void()> callback) {
    TweenRecord* s = FindSequenceToBuild(sequenceId);
    if (!s) return;
    at = std::max(0.0, at);
    // A callback beyond the last item lengthens the pass, since the timeline would otherwise end
    // before reaching it.
    s->duration = std::max(s->duration, at);
    s->lastInsert = at;
    AddItem(*s, SequenceItem{TweenId{}, at, std::move(callback), false});
}

std::size_t TweenSystem::LiveCount() const {
    std::size_t live = 0;
    // Counts the items inside sequences too, but not released records still waiting for Flush.
    for (std::uint32_t i = 0; i < size_; ++i) live += chunks_[i / kChunk][i % kChunk].live ? 1 : 0;
    return live;
}

void TweenSystem::Reset() {
    CallGuard guard(*this);
    // Ends everything without running OnKill. Items already released along with their sequence are
    // passed over, and the chunks stay allocated for reuse.
    for (std::uint32_t i = 0; i < size_; ++i) Release(At(i), false);
    order_.clear();
}

}  // namespace engine
