/*
 * Takes one snapshot of what the process and the scene hold, and turns it into JSON for the trace.
 * The memory figures come from the operating system and the allocator, the pool and object counts
 * from a walk over the scene's roots, and the task, tween and listener counts from static
 * counters. Snapshots taken at the same point of successive runs can be compared number by number
 * to see what grows.
 */
#include "tools/sim/Census.h"

#include <fstream>

#include <malloc.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's runtime counts what its allocator holds for the program (GCC ships no header).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "engine/core/Channel.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioSourceObject.h"
#include "game/audio/SoundManager.h"
#include "game/core/LevelController.h"
#include "game/gameplay/ParticleController.h"
#include "game/gameplay/ParticleObject.h"

namespace sim {

namespace {

// The second field of statm is the resident size in pages, hence the multiplication: 1000 pages of
// 4096 bytes give 4096000. If the file can't be read, both values stay 0 and so does the result.
std::int64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizerHeap = true;
#else
constexpr bool kSanitizerHeap = false;
#endif

std::int64_t HeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    // Large blocks are mapped separately and missing from uordblks, so hblkhd is added to cover
    // them.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
#endif
}

// Objects at and below `node`, inactive ones included.
std::size_t Count(const engine::Transform& node) {
    // The node counts itself, so a leaf gives 1 and a node with two leaf children gives 3.
    std::size_t n = 1;
    for (const engine::Transform* child : node.children()) n += Count(*child);
    return n;
}

}  // namespace

Trace::Json Census::ToJson() const {
    return {{"runs", runs},
            {"world", world},
            {"mission", mission},
            {"residentBytes", residentBytes},
            {"heapBytes", heapBytes},
            {"particlePool", particlePool},
            {"soundPool", soundPool},
            {"tasks", tasks},
            {"tweens", tweens},
            {"listeners", listeners},
            {"objects", objects},
            {"levelObjects", levelObjects},
            {"poolObjects", poolObjects},
            {"sanitizerHeap", sanitizerHeap}};
}

Census TakeCensus(const engine::Scene& scene, int runs, std::string world, int mission) {
    Census census;
    census.runs = runs;
    census.world = std::move(world);
    census.mission = mission;
    // Memory is read before the scene walk, so that what the walk allocates stays out of both
    // figures.
    census.residentBytes = ResidentBytes();
    census.heapBytes = HeapBytes();
    census.sanitizerHeap = kSanitizerHeap;
    for (const engine::GameObject* root : scene.roots()) {
        for (const auto* pool : root->GetComponentsInChildren<game::ParticleController>(true)) {
            // The pool size includes empty slots, while poolObjects skips them and adds each
            // effect's whole subtree.
            census.particlePool += pool->particleObjects.size();
            for (const auto& effect : pool->particleObjects)
                if (effect) census.poolObjects += Count(effect->transform());
        }
        for (const auto* sounds : root->GetComponentsInChildren<game::SoundManager>(true)) {
            census.soundPool += sounds->audioSourceObjects().size();
            for (const auto& source : sounds->audioSourceObjects())
                if (source) census.poolObjects += Count(source->transform());
        }
        for (const auto* level : root->GetComponentsInChildren<game::LevelController>(true))
            census.levelObjects += Count(level->transform());
    }
    census.tasks = engine::TaskScheduler::LiveCount();
    census.tweens = engine::Tweens::ActiveCount();
    census.listeners = engine::ChannelBase::TotalListenerCount();
    census.objects = scene.objectCount();
    return census;
}

}  // namespace sim
