/*
 * Takes a snapshot of a camera for one aspect ratio, so its matrices are computed once and later
 * steps need not go back to the camera.
 */
#include "engine/render/CameraView.h"

#include "engine/core/Transform.h"

namespace engine {

CameraView CameraView::Of(const Camera& camera, float aspect) {
    CameraView v;
    v.view = camera.worldToCameraMatrix();
    v.projection = camera.ProjectionMatrix(aspect);
    // Vectors are columns, so the view applies first.
    v.viewProjection = v.projection * v.view;
    v.position = camera.transform().position();
    v.forward = camera.transform().forward();
    v.cullingMask = camera.cullingMask;
    v.clearMode = camera.clearMode;
    v.backgroundColor = camera.backgroundColor;
    v.gradientTop = camera.gradientTop;
    v.gradientBottom = camera.gradientBottom;
    return v;
}

}  // namespace engine
