#pragma once
// One camera's view of a frame, as the frame builder and the device need it.

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"

namespace engine {

struct CameraView {
    Matrix4 view{1.0f};
    Matrix4 projection{1.0f};
    Matrix4 viewProjection{1.0f};
    Vector3 position{0.0f};
    Vector3 forward{0.0f, 0.0f, 1.0f};
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    CameraClear clearMode = CameraClear::Color;
    Color backgroundColor = Color::Black();
    Color gradientTop = Color::Black();
    Color gradientBottom = Color::Black();

    static CameraView Of(const Camera& camera, float aspect);
};

}  // namespace engine
