#pragma once
// The GLES 3 / GL 3.3 UI renderer: draws UI draw lists (engine/ui) over the default framebuffer with straight
// alpha blending and no depth, in one program of three modes (plain colour, texture × colour, distance-field
// text with outline); the mask rectangle is tested per fragment. UI textures are uploaded on first use.
// Needs the current context for its whole life. This header keeps GL out of its includers.

#include <memory>

#include "engine/ui/UiRenderer.h"

namespace engine {

// Null (with the reason logged) when an entry point is missing or the program does not build. `loader` is
// the context's GetProcAddress; the GLSL dialect follows the context's GL_VERSION.
std::unique_ptr<UiRenderer> CreateGlUiRenderer(void* (*loader)(const char* name));

}  // namespace engine
