#pragma once
// The GLES 3 / GL 3.3 UI renderer: draws UI draw lists (engine/ui) over the default framebuffer with straight
// alpha blending and no depth, a program for each of three modes (plain colour, texture × colour,
// distance-field text with outline); the mask rectangle is tested per fragment. Textures go through the GL
// render device's one upload and release path, shared with the 3D materials. Needs the device (and its
// context) for its whole life. This header keeps GL out of its includers.

#include <memory>

#include "engine/render/RenderDevice.h"
#include "engine/ui/UiRenderer.h"

namespace engine {

// Null (with the reason logged) when `device` is not the GL render device or the program does not build.
// The GLSL dialect follows the context's GL_VERSION.
std::unique_ptr<UiRenderer> CreateGlUiRenderer(RenderDevice& device);

}  // namespace engine
