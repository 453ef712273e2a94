/*
 * Turns a scene into device draws: draw items are gathered, culled and batched per camera into a
 * plan, and the plan goes to the device. Render does this for a frame's cameras between BeginFrame
 * and EndFrame, RenderToTexture for one camera with fog off. Both overwrite the same item list,
 * plan and fog distance, so neither may run inside the other. Draws queued through DrawMesh wait
 * in a list of their own until Render takes them.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"

namespace engine {

// Keeps only the addresses of mesh and material, so both must live until the next Render has drawn
// them.
void Graphics::DrawMesh(const Mesh& mesh, const Matrix4& model, const Material& material, int subMesh,
                        int sortingOrder, int layer) {
    oneFrame_.emplace_back(&mesh, subMesh, &material, model, sortingOrder, true, layer);
}

FrameLighting Graphics::LightingOf(const Scene& scene) const {
    FrameLighting lighting;
    if (const Light* light = Light::main(scene)) {
        lighting.lightDirection = light->transform().forward();
        // Intensity scales the colour but not alpha: (1, 0.5, 0) at intensity 2 gives (2, 1, 0,
        // 1).
        const Color c = light->color;
        lighting.lightColor = {c.r * light->intensity, c.g * light->intensity, c.b * light->intensity, 1.0f};
    }
    lighting.settings = RenderSettings::current();
    return lighting;
}

namespace {
// Opaque items wholly past this distance only paint the flat fog colour, so the frame builder drops them.
float FullFogDistance(const FrameLighting& lighting) {
    // Without fog the distance is infinite, so no item lies past it.
    return lighting.settings.fog ? lighting.settings.fogEnd : std::numeric_limits<float>::infinity();
}
}  // namespace

void Graphics::CollectRenderers(const Scene& scene) {
    items_.clear();
    for (const Renderer* renderer : Renderer::all(scene)) renderer->CollectDraws(items_);
}

void Graphics::RenderToTexture(const Scene& scene, const Camera& camera, Texture& target) {
    FrameLighting lighting = LightingOf(scene);
    lighting.settings.fog = false;  // a picture has no distance to fade into
    builder_.fullFogDistance = FullFogDistance(lighting);
    CollectRenderers(scene);
    const float aspect =
        static_cast<float>(target.width()) / static_cast<float>(std::max(target.height(), 1));
    const CameraView view = CameraView::Of(camera, aspect);
    builder_.Build(view, items_, plan_);
    device_.DrawToTexture(target, lighting, view, plan_);
}

void Graphics::Render(const Scene& scene) {
    const FrameLighting lighting = LightingOf(scene);
    builder_.fullFogDistance = FullFogDistance(lighting);
    CollectRenderers(scene);
    // Must follow CollectRenderers, which empties items_ first. Clearing the queue afterwards is
    // what limits a queued draw to one frame.
    items_.insert(items_.end(), oneFrame_.begin(), oneFrame_.end());
    oneFrame_.clear();

    stats_ = FrameStats{};
    stats_.items = static_cast<int>(items_.size());
    device_.BeginFrame(lighting);
    const float aspect =
        static_cast<float>(device_.width()) / static_cast<float>(std::max(device_.height(), 1));
    Camera::GetAllCameras(scene, cameras_);
    for (const Camera* camera : cameras_) {
        const CameraView view = CameraView::Of(*camera, aspect);
        builder_.Build(view, items_, plan_);
        device_.DrawCamera(view, plan_);
        ++stats_.cameras;
        // Summed over cameras: an item culled for two cameras counts twice here but once in
        // stats_.items.
        stats_.culled += static_cast<int>(plan_.culledItems);
        stats_.batches += static_cast<int>(plan_.batches.size());
        // Widened to 64 bits before multiplying; 36 indices in 10 instances add 360.
        for (const DrawBatch& batch : plan_.batches)
            stats_.vertices += static_cast<std::int64_t>(batch.mesh->subMesh(batch.subMesh).indexCount) *
                               batch.instanceCount;
    }
    device_.EndFrame();
}

bool Graphics::SaveScreenshot(const std::string& path) {
    const std::optional<PixelImage> image = Capture();
    if (!image) {
        Log::Warning("screenshot {0}: this device keeps no pixels", path);
        return false;
    }
    return Screenshot::SavePng(*image, path);
}

}  // namespace engine
