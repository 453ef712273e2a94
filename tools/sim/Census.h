#pragma once
// What the game holds at a moment of a long run, for the soak: the process's resident memory and live heap,
// the pools that grow on demand (particle effects, sound sources), and everything that must not grow from
// one run to the next (tasks, tweens, channel listeners, scene objects).
//   const sim::Census census = sim::TakeCensus(scene, runsFinished, "First", 3);

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Scene.h"
#include "tools/sim/Trace.h"

namespace sim {

struct Census {
    int runs = 0;       // runs finished when it was taken
    std::string world;  // the level the next run plays
    int mission = 0;
    std::int64_t residentBytes = 0;
    std::int64_t heapBytes = 0;  // allocated and not freed (the sanitizer's count in sanitizer builds)
    // Whether the address sanitizer's allocator holds the memory: it keeps freed blocks back for a while, so
    // resident memory then says little about the program's own.
    bool sanitizerHeap = false;
    std::size_t particlePool = 0;
    std::size_t soundPool = 0;
    std::size_t tasks = 0;
    std::size_t tweens = 0;
    std::size_t listeners = 0;
    std::size_t objects = 0;       // the whole scene
    std::size_t levelObjects = 0;  // of which the level's own
    std::size_t poolObjects = 0;   // and the pools' (particle effects, sound sources)

    Trace::Json ToJson() const;
};

Census TakeCensus(const engine::Scene& scene, int runs, std::string world, int mission);

}  // namespace sim
