#pragma once
// Base of CPU-side assets that a render device mirrors on the GPU (meshes, textures). The device keys its
// copies by id() and re-uploads when version() changes; a destroyed asset queues its id so that the device
// frees the copy on its next frame, with its context current.

#include <cstdint>
#include <vector>

namespace engine {

class GpuResource {
  public:
    GpuResource();
    virtual ~GpuResource();
    GpuResource(const GpuResource&) = delete;
    GpuResource& operator=(const GpuResource&) = delete;

    std::uint64_t id() const { return id_; }
    std::uint64_t version() const { return version_; }
    // Call after changing the data: the device uploads it again before the next draw.
    void MarkChanged() { ++version_; }

    // Ids of resources destroyed since the last call.
    static std::vector<std::uint64_t> TakeReleased();

  private:
    std::uint64_t id_;
    std::uint64_t version_ = 1;
};

}  // namespace engine
