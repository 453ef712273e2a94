#pragma once
// GLSL ES 3.00 sources of every program, without their #version line (the device adds the one its context
// takes: "300 es" on GLES, "330 core" on desktop GL, which accepts the same code).

#ifndef ZEDAVAVO_INSIDE_ENGINE_RENDER_GL
#error "engine/render/gl/GlShaderSources.h is private to engine/render/gl"
#endif

#include "engine/render/Shader.h"

namespace engine::gl {

struct ShaderSource {
    const char* vertex;
    const char* fragment;
};

ShaderSource MaterialShader(ShaderKind kind);
// The lit surface of a skinned mesh: Neon's emissive look for Neon, Standard's for every other kind.
ShaderSource SkinnedMaterialShader(ShaderKind kind);

// Full-screen passes.
ShaderSource GradientPass();
ShaderSource BrightPass();
ShaderSource BlurPass();
ShaderSource CompositePass();
ShaderSource UpscalePass();

}  // namespace engine::gl
