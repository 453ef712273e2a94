#pragma once
// Counts every heap allocation of the benchmark process (a global operator new hook), so that benchmarks can
// report allocations per frame instead of guessing them.

#include <cstddef>

namespace bench {

// Allocations through operator new since the process started.
std::size_t AllocationCount();

}  // namespace bench
