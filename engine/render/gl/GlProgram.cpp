/*
 * Builds a GL program from a vertex and a fragment shader, then records its active uniforms by
 * name so that Location answers from a map without asking GL. A compile or link failure is logged
 * and leaves program_ at 0, which is what valid() tests.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/core/Log.h"

namespace engine::gl {

GlProgram::GlProgram(const Api& api, const std::string& header, const ShaderSource& source,
                     std::string_view label)
    : api_(api) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, header + source.vertex, label);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, header + source.fragment, label);
    // Both stages have been compiled by now, so a pair with two broken shaders logs both errors.
    // The one that did compile is freed here.
    if (vs == 0 || fs == 0) {
        if (vs) api_.DeleteShader(vs);
        if (fs) api_.DeleteShader(fs);
        return;
    }
    const GLuint program = api_.CreateProgram();
    api_.AttachShader(program, vs);
    api_.AttachShader(program, fs);
    api_.LinkProgram(program);
    // The shaders are still attached, so GL only marks them for deletion and frees them along with
    // the program.
    api_.DeleteShader(vs);
    api_.DeleteShader(fs);
    GLint linked = 0;
    api_.GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[2048] = {};
        api_.GetProgramInfoLog(program, sizeof(log), nullptr, log);
        Log::Error("GL: program {0} does not link: {1}", label, log);
        api_.DeleteProgram(program);
        return;
    }
    program_ = program;
    GLint count = 0;
    api_.GetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[128] = {};
        GLint size = 0;
        GLenum type = 0;
        api_.GetActiveUniform(program_, static_cast<GLuint>(i), sizeof(name), nullptr, &size, &type, name);
        // GL reports an array by its first element, so an array's key here ends in "[0]", as in
        // the "uBones[0]" that DrawCamera asks for.
        locations_[name] = api_.GetUniformLocation(program_, name);
        if (type == GL_SAMPLER_2D) samplers_.emplace_back(name);
    }
}

GlProgram::~GlProgram() {
    if (program_) api_.DeleteProgram(program_);
}

GLint GlProgram::Location(std::string_view name) const {
    const auto it = locations_.find(name);
    // GL ignores uniform calls at location -1, so a caller may pass this result on unchecked.
    return it == locations_.end() ? -1 : it->second;
}

GLuint GlProgram::Compile(GLenum stage, const std::string& code, std::string_view label) {
    const GLuint shader = api_.CreateShader(stage);
    const char* text = code.c_str();
    api_.ShaderSource(shader, 1, &text, nullptr);
    api_.CompileShader(shader);
    GLint compiled = 0;
    api_.GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[2048] = {};
        api_.GetShaderInfoLog(shader, sizeof(log), nullptr, log);
        Log::Error("GL: {0} shader of {1} does not compile: {2}",
                   stage == GL_VERTEX_SHADER ? "vertex" : "fragment", label, log);
        api_.DeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace engine::gl
