#pragma once
// A linked GL program and the locations of its active uniforms by name.

#ifndef ZEDAVAVO_INSIDE_ENGINE_RENDER_GL
#error "engine/render/gl/GlProgram.h is private to engine/render/gl"
#endif

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlShaderSources.h"

namespace engine::gl {

// The first line of every shader: GLSL ES 3.00 on GLES, or the same code as GLSL 3.30 on desktop GL.
inline const char* GlslVersionLine(bool gles) {
    return gles ? "#version 300 es\n" : "#version 330 core\n";
}

class GlProgram {
  public:
    // `header` is the #version line (and anything that must precede the code).
    GlProgram(const Api& api, const std::string& header, const ShaderSource& source, std::string_view label);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool valid() const { return program_ != 0; }
    GLuint id() const { return program_; }
    // -1 when the program has no such active uniform.
    GLint Location(std::string_view name) const;
    // The program's sampler uniforms, in declaration order.
    const std::vector<std::string>& samplers() const { return samplers_; }

  private:
    GLuint Compile(GLenum stage, const std::string& code, std::string_view label);

    const Api& api_;
    GLuint program_ = 0;
    // Looked up by string_view without building a string: uniforms are set per batch, every frame.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const noexcept {
            return std::hash<std::string_view>{}(name);
        }
    };
    std::unordered_map<std::string, GLint, NameHash, std::equal_to<>> locations_;
    std::vector<std::string> samplers_;
};

}  // namespace engine::gl
