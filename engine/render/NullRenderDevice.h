#pragma once
// A device that draws nothing: for runs without a window (tests, the simulator, benchmarks of the CPU side).
// It counts the draw calls a real device would issue, one per batch.

#include "engine/render/GpuResource.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class NullRenderDevice final : public RenderDevice {
  public:
    NullRenderDevice(int width = 540, int height = 960) : width_(width), height_(height) {}

    int width() const override { return width_; }
    int height() const override { return height_; }
    void BeginFrame(const FrameLighting&) override {
        GpuResource::TakeReleased();  // nothing to free here
        counting_ = 0;
    }
    void DrawCamera(const CameraView&, const FramePlan& plan) override {
        counting_ += static_cast<int>(plan.batches.size());
    }
    void DrawToTexture(Texture&, const FrameLighting&, const CameraView&, const FramePlan&) override {}
    void EndFrame() override {
        drawCalls_ = counting_;
        ++frames_;
    }
    std::optional<PixelImage> ReadPixels() override { return std::nullopt; }
    int drawCalls() const override { return drawCalls_; }
    int frames() const { return frames_; }

  private:
    int width_, height_;
    int counting_ = 0;
    int drawCalls_ = 0;
    int frames_ = 0;
};

}  // namespace engine
