/*
 * Numbers resources from one process-wide counter starting at 1 and collects destroyed ids in a
 * shared list, which TakeReleased hands over and leaves empty.
 */
#include "engine/render/GpuResource.h"

#include <utility>

namespace engine {

namespace {
std::uint64_t nextId = 1;
std::vector<std::uint64_t>& Released() {
    static std::vector<std::uint64_t> released;
    return released;
}
}  // namespace

GpuResource::GpuResource() : id_(nextId++) {}

GpuResource::~GpuResource() {
    Released().push_back(id_);
}

std::vector<std::uint64_t> GpuResource::TakeReleased() {
    return std::exchange(Released(), {});
}

}  // namespace engine
