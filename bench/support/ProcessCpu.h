#pragma once
// CPU time of the whole benchmark process, every thread of it: the work a frame did, which a loaded machine
// disturbs less than the wall clock (the software rasteriser's threads are counted too).

#include <ctime>

namespace bench {

inline double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

}  // namespace bench
