#pragma once
// Camera: looks along its object's forward (+z) with its up (+y), in the left-handed frame of the game.
// Perspective with a vertical field of view, or orthographic with a half height (a screen-space camera for
// 2D: orthographicSize = height / 2 in pixels, placed at (width / 2, height / 2, -1)). Cameras draw in order
// of depth; each first clears as clearMode says.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

enum class CameraClear { Color, Gradient, DepthOnly, Nothing };

class Camera : public Component {
  public:
    ~Camera() override;

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height, world units

    CameraClear clearMode = CameraClear::Color;
    Color backgroundColor{0.05f, 0.05f, 0.1f, 1.0f};
    // Gradient clear: top of the screen to the bottom.
    Color gradientTop{0.1f, 0.05f, 0.25f, 1.0f};
    Color gradientBottom{0.0f, 0.0f, 0.05f, 1.0f};

    int depth = 0;
    // Bit n set: renderers on layer n are drawn.
    std::uint32_t cullingMask = 0xFFFFFFFFu;

    Matrix4 worldToCameraMatrix() const;
    // Left-handed, depth mapped to [-1, 1] (GL clip space).
    Matrix4 ProjectionMatrix(float aspect) const;

    void OnEnable() override;
    void OnDisable() override;

    // Enabled cameras on active objects of `scene`, ordered by depth (equal depths in the order they were
    // enabled), into `out`, whose storage is reused: the renderer asks every frame.
    static void GetAllCameras(const Scene& scene, std::vector<Camera*>& out);
    // The first of those, or null.
    static Camera* main(const Scene& scene);
};

}  // namespace engine
