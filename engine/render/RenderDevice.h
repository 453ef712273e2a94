#pragma once
// The seam between the renderer's logic and a graphics API. Graphics calls, per frame: BeginFrame, then
// DrawCamera for each camera, then EndFrame (post-processing and presenting to the window's back buffer).
// DrawToTexture draws one camera's view into a texture instead (pictures rendered at start-up), at any time
// outside a camera's drawing.
// GlRenderDevice draws with GLES 3 / GL 3.3; NullRenderDevice draws nothing and counts.

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/CameraView.h"
#include "engine/render/FramePlan.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"

namespace engine {

// What the shaders need besides the materials, for one frame.
struct FrameLighting {
    Vector3 lightDirection{0.0f, -1.0f, 0.0f};  // the way the key light shines
    Color lightColor = Color::Black();
    RenderSettings settings;
};

class RenderDevice {
  public:
    virtual ~RenderDevice() = default;

    // Size of what is drawn, in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;

    virtual void BeginFrame(const FrameLighting& lighting) = 0;
    virtual void DrawCamera(const CameraView& view, const FramePlan& plan) = 0;
    virtual void EndFrame() = 0;

    // Draws `plan` as seen by `view` into the RGBA texture `target` at its size, lit by `lighting`, cleared
    // as the view says (a clear colour of alpha 0 leaves a transparent background). The picture stays on the
    // GPU: the texture's CPU pixels are not read back, and changing them replaces the picture. A device
    // without a GPU leaves the texture as it is.
    virtual void DrawToTexture(Texture& target, const FrameLighting& lighting, const CameraView& view,
                               const FramePlan& plan) = 0;

    // The last frame's pixels, top row first; empty when the device keeps none.
    virtual std::optional<PixelImage> ReadPixels() = 0;

    // Blocks until the GPU has finished every command issued so far (frame timing in benchmarks).
    virtual void WaitIdle() {}

    // Textures the device holds a GPU copy of (a destroyed texture's copy goes at the next BeginFrame).
    virtual int textures() const { return 0; }

    // Draw calls issued by the last complete frame.
    virtual int drawCalls() const = 0;
};

}  // namespace engine
