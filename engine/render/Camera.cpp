#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

Camera::~Camera() {
    registry_.Remove(this);
}

Matrix4 Camera::worldToCameraMatrix() const {
    // The inverse of the camera's pose without scale.
    const Matrix4 pose =
        glm::translate(Matrix4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
    return glm::inverse(pose);
}

Matrix4 Camera::ProjectionMatrix(float aspect) const {
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(fieldOfView * Mathf::Deg2Rad, aspect, nearClipPlane, farClipPlane);
}

void Camera::OnEnable() {
    registry_.Add(this);
}

void Camera::OnDisable() {
    registry_.Remove(this);
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> sorted = registry_.items();
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return sorted;
}

Camera* Camera::main() {
    const std::vector<Camera*> cameras = allCameras();
    return cameras.empty() ? nullptr : cameras.front();
}

}  // namespace engine
