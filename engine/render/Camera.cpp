/*
 * Derives view and projection matrices from a camera's pose and lens fields, and answers which
 * cameras a scene has. OnEnable registers the camera with its scene; OnDisable and the destructor
 * both withdraw it, so the static lookups, which read that registry, hold no pointer to a
 * destroyed camera.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

Camera::~Camera() {
    SceneRegistry<Camera>::Forget(scene(), this);
}

Matrix4 Camera::worldToCameraMatrix() const {
    // The inverse of the camera's pose without scale.
    const Matrix4 pose =
        glm::translate(Matrix4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
    return glm::inverse(pose);
}

Matrix4 Camera::ProjectionMatrix(float aspect) const {
    if (orthographic) {
        // With orthographicSize 360 and aspect 2, h is 360 and w is 720: the view spans 1440 by
        // 720 units.
        const float h = orthographicSize, w = orthographicSize * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(fieldOfView * Mathf::Deg2Rad, aspect, nearClipPlane, farClipPlane);
}

void Camera::OnEnable() {
    SceneRegistry<Camera>::Of(scene()).Add(this);
}

void Camera::OnDisable() {
    SceneRegistry<Camera>::Forget(scene(), this);
}

void Camera::GetAllCameras(const Scene& scene, std::vector<Camera*>& out) {
    out = SceneRegistry<Camera>::In(scene);
    // Insertion sort: stable, allocation-free, and there are only ever a few cameras.
    for (std::size_t i = 1; i < out.size(); ++i) {
        Camera* camera = out[i];
        std::size_t j = i;
        // The strict comparison stops at an equal depth, which keeps such cameras in registry
        // order.
        for (; j > 0 && out[j - 1]->depth > camera->depth; --j) out[j] = out[j - 1];
        out[j] = camera;
    }
}

Camera* Camera::main(const Scene& scene) {
    const std::vector<Camera*>& cameras = SceneRegistry<Camera>::In(scene);
    // min_element returns the earliest of equal minima, matching the front of GetAllCameras
    // without a copy or a sort.
    const auto first = std::min_element(cameras.begin(), cameras.end(),
                                        [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return first == cameras.end() ? nullptr : *first;
}

}  // namespace engine
