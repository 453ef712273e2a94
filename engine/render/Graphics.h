#pragma once
// Graphics: draws a scene through a render device once per frame, in the loop's Render phase.
//   engine::Graphics graphics(device);
//   loop.AddPhaseHandler(engine::Phase::Render, [&](const engine::FrameTime&) { graphics.Render(scene); });
// Every frame: each enabled camera of the scene, by depth (the platforms register it so).
// Each camera gets the scene's enabled renderers, culled, batched and sorted by FrameBuilder. DrawMesh adds a
// one-frame draw without a renderer component (debug shapes, 2D overlays built each frame). RenderToTexture
// draws one camera's view of a scene into a texture (a studio scene's pictures, made once).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/DrawItem.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class Camera;
class Loop;
class Scene;

struct FrameStats {
    int cameras = 0;
    int items = 0;              // draw items collected
    int culled = 0;             // of those, outside every view
    int batches = 0;            // draw calls issued for them
    std::int64_t vertices = 0;  // vertices those draws send through the vertex shader (three per triangle)
};

class Graphics {
  public:
    explicit Graphics(RenderDevice& device) : device_(device) {}

    void Render(const Scene& scene);
    // The scene's enabled renderers seen by `camera` (enabled or not), at the texture's aspect, without fog.
    void RenderToTexture(const Scene& scene, const Camera& camera, Texture& target);

    // Drawn by every camera of the next frame only.
    void DrawMesh(const Mesh& mesh, const Matrix4& model, const Material& material, int subMesh = 0,
                  int sortingOrder = 0, int layer = 0);

    // Batch renderers that share mesh part and material (on by default).
    void SetInstancing(bool on) { builder_.instancing = on; }

    const FrameStats& stats() const { return stats_; }
    RenderDevice& device() const { return device_; }

    // The last frame's pixels (empty on a device that keeps none) and a PNG of them.
    std::optional<PixelImage> Capture() { return device_.ReadPixels(); }
    bool SaveScreenshot(const std::string& path);

  private:
    FrameLighting LightingOf(const Scene& scene) const;
    void CollectRenderers(const Scene& scene);

    RenderDevice& device_;
    FrameBuilder builder_;
    FramePlan plan_;
    std::vector<DrawItem> items_;
    std::vector<DrawItem> oneFrame_;
    std::vector<Camera*> cameras_;
    FrameStats stats_;
};

}  // namespace engine
