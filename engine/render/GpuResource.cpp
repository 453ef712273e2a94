#include "engine/render/GpuResource.h"

#include <utility>

namespace engine {

namespace {
std::uint64_t nextId = 1;
// Never destroyed: assets held by statics (the default sprite atlas, the font) die after every other static
// at exit and still queue their ids here.
std::vector<std::uint64_t>& Released() {
    static auto* released = new std::vector<std::uint64_t>();
    return *released;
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
