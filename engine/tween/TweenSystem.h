#pragma once
// Internal to engine/tween: the pool of tween records and the timeline logic. Game code uses Tweens,
// Tween and Sequence; this is what they drive.
//
// Records are never freed while something may still run on them: letting a record go bumps its generation
// (handles go stale at once) and parks it until the outermost call into the system returns, so a callback
// may kill its own tween, or any other, safely.

#ifndef ZEDAVAVO_INSIDE_ENGINE_TWEEN
#error "engine/tween/TweenSystem.h is private to engine/tween"
#endif

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenRecord.h"

namespace engine {

class TweenSystem {
  public:
    static TweenSystem& Get();

    // New standalone records; they start at the next Update.
    TweenId CreateTween(TweenTrack track, float duration);
    TweenId CreateSequence();

    // The live record of `id`, or null.
    TweenRecord* Find(TweenId id);

    // Advances every standalone record by one frame, in creation order.
    void Update(float scaledDeltaTime, float unscaledDeltaTime);

    void Complete(TweenId id);
    void Kill(TweenId id);
    // Standalone records of a target; returns how many were completed or killed.
    int CompleteTarget(const void* key);
    int KillTarget(const void* key);

    // Sequence building; refused with an error once the sequence started or joined another one.
    void Insert(TweenId sequence, double at, TweenId item);
    void AppendInterval(TweenId sequence, double seconds);
    void InsertCallback(TweenId sequence, double at, std::function<void()> callback);

    // Options that shape a timeline: only before the record starts or joins a sequence.
    TweenRecord* FindUnstarted(TweenId id, const char* option);

    // Live records, nested ones included.
    std::size_t LiveCount() const;
    // Kills everything without callbacks (tests, end of the game).
    void Reset();

  private:
    class CallGuard;

    TweenRecord& Allocate();
    TweenRecord* FindSequenceToBuild(TweenId id);
    void AddItem(TweenRecord& sequence, SequenceItem item);

    void Goto(TweenRecord& r, double to);
    void MoveInPass(TweenRecord& r, double position);
    void MoveItems(TweenRecord& sequence, double to);
    void Rewind(TweenRecord& sequence);
    void Startup(TweenRecord& r);
    void CompleteRecord(TweenRecord& r);
    int ForTarget(const void* key, bool completing);
    void Release(TweenRecord& r, bool runOnKill);
    void Flush();

    TweenRecord& At(std::uint32_t index) { return chunks_[index / kChunk][index % kChunk]; }

    // Records in fixed chunks: addresses stay put when the pool grows (callbacks create records mid-update),
    // and neighbours in creation order sit together in memory.
    static constexpr std::uint32_t kChunk = 256;
    std::vector<std::unique_ptr<TweenRecord[]>> chunks_;
    std::uint32_t size_ = 0;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> released_;  // let go, waiting for the outermost call to return
    std::vector<TweenId> order_;           // standalone records in creation order
    bool orderChanged_ = false;            // something in order_ was let go or nested since the last update
    int depth_ = 0;
};

}  // namespace engine
