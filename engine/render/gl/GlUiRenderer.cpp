/*
 * Turns a UI draw list into GL draw calls on the default framebuffer. The factory accepts just the
 * GL render device and builds one program per mode, then a single vertex array over a vertex and
 * an index buffer. Each draw sets the blend state and per-program uniforms, refills the buffers if
 * the list's version has changed, then walks the batches, binding their textures and splitting
 * them into runs of one mode. Batches and runs are drawn in list order, which blending without a
 * depth test relies on. The vertex array, buffers and programs live as long as the renderer.
 */
#include "engine/render/gl/GlUiRenderer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StartupTimeline.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlRenderDevice.h"

namespace engine {

namespace {

class GlUiRenderer final : public UiRenderer {
  public:
    // The way to get a usable renderer: the constructor alone leaves the programs null, and Draw
    // dereferences them without a check.
    static std::unique_ptr<GlUiRenderer> Create(GlRenderDevice& device);
    explicit GlUiRenderer(GlRenderDevice& device) : device_(device), api_(device.api()) {}
    ~GlUiRenderer() override;
    void Draw(const DrawList& list, int width, int height) override;

  private:
    GlRenderDevice& device_;  // uploads and frees the textures
    gl::Api api_;
    // By mode: DrawList::kPlain, kImage, kSdf.
    std::array<std::unique_ptr<gl::GlProgram>, 3> programs_;
    // Scratch list of the current batch's runs, a member so that its storage can serve again from
    // batch to batch.
    std::vector<UiModeRun> runs_;
    // Zero means not created yet, which the destructor relies on when Create gives up early.
    GLuint vao_ = 0, vertices_ = 0, indices_ = 0;
    std::uint64_t uploadedVersion_ = 0;  // the draw list the buffers hold; settled screens upload nothing
};

// Positions are in pixels from the bottom left, the same origin as gl_FragCoord, so the clip
// rectangle needs no flip. On a screen 1280 wide, x = 320 gives 320 / 1280 * 2 - 1 = -0.5.
const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutlineColor;
layout(location = 4) in float aOutlineWidth;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vOutlineColor;
out float vOutlineWidth;
void main() {
    vUv = vec2(aUv.x, 1.0 - aUv.y);  // the UI counts v from a texture's top row, GL from its bottom
    vColor = aColor;
    vOutlineColor = aOutlineColor;
    vOutlineWidth = aOutlineWidth;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Compiled once per mode (MODE 0 colour, 1 image × colour, 2 distance field): a software rasteriser runs
// every path of a branch, so one program for all three sampled both textures for every pixel.
const char* kFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec4 vOutlineColor;
in float vOutlineWidth;
uniform sampler2D uImage;
uniform sampler2D uFont;
uniform vec4 uClip;    // x0, y0, x1, y1 in window pixels
out vec4 fragColor;
void main() {
    if (gl_FragCoord.x < uClip.x || gl_FragCoord.y < uClip.y || gl_FragCoord.x > uClip.z ||
        gl_FragCoord.y > uClip.w) discard;
#if MODE == 0
    fragColor = vColor;
#elif MODE == 1
    fragColor = texture(uImage, vUv) * vColor;
#else
    float d = texture(uFont, vUv).r;
    // Antialias over about one screen pixel, whatever the text's size and scale.
    float w = max(fwidth(d) * 0.75, 0.001);
    float fill = smoothstep(0.5 - w, 0.5 + w, d);
    float outline = smoothstep(0.5 - vOutlineWidth - w, 0.5 - vOutlineWidth + w, d);
    vec4 outer = vec4(vOutlineColor.rgb, vOutlineColor.a * (vOutlineWidth > 0.0 ? outline : 0.0));
    fragColor = mix(outer, vColor, fill);
#endif
    if (fragColor.a <= 0.0) discard;
}
)";

std::unique_ptr<GlUiRenderer> GlUiRenderer::Create(GlRenderDevice& device) {
    auto r = std::make_unique<GlUiRenderer>(device);
    // A null version string counts as desktop GL.
    const auto* version = reinterpret_cast<const char*>(r->api_.GetString(GL_VERSION));
    const bool gles = version && std::strstr(version, "OpenGL ES") != nullptr;
    const std::string header = gl::GlslVersionLine(gles);
    for (std::size_t mode = 0; mode < r->programs_.size(); ++mode) {
        auto& program = r->programs_[mode];
        // The version line has to come first in GLSL, so the MODE definition follows it and the
        // shared source comes last. The array index becomes MODE, which ties each slot of
        // programs_ to its branch of the fragment shader.
        program = std::make_unique<gl::GlProgram>(
            r->api_, header + "#define MODE " + std::to_string(mode) + "\n",
            gl::ShaderSource{kVertex, kFragment}, "ui " + std::to_string(mode));
        if (!program->valid()) return nullptr;
    }
    r->api_.GenVertexArrays(1, &r->vao_);
    r->api_.GenBuffers(1, &r->vertices_);
    r->api_.GenBuffers(1, &r->indices_);
    r->api_.BindVertexArray(r->vao_);
    // Each VertexAttribPointer call captures the array buffer bound at that moment, so this
    // binding must come before them. The element buffer binding is itself part of the vertex
    // array's state, so that one must be bound first.
    r->api_.BindBuffer(GL_ARRAY_BUFFER, r->vertices_);
    r->api_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, r->indices_);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    r->api_.EnableVertexAttribArray(0);
    r->api_.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, position)));
    r->api_.EnableVertexAttribArray(1);
    r->api_.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, uv)));
    r->api_.EnableVertexAttribArray(2);
    // Normalised bytes: 255 reaches the shader as 1.0.
    r->api_.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(UiVertex, color)));
    r->api_.EnableVertexAttribArray(3);
    r->api_.VertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                                at(offsetof(UiVertex, outlineColor)));
    r->api_.EnableVertexAttribArray(4);
    r->api_.VertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, outlineWidth)));
    r->api_.BindVertexArray(0);
    return r;
}

GlUiRenderer::~GlUiRenderer() {
    if (vertices_) api_.DeleteBuffers(1, &vertices_);
    if (indices_) api_.DeleteBuffers(1, &indices_);
    if (vao_) api_.DeleteVertexArrays(1, &vao_);
}

void GlUiRenderer::Draw(const DrawList& list, int width, int height) {
    // Returns before touching any GL state, so an empty list leaves the framebuffer as it was.
    if (list.indices().empty()) return;
    api_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    api_.Viewport(0, 0, width, height);
    api_.Disable(GL_DEPTH_TEST);
    api_.Disable(GL_CULL_FACE);
    api_.DepthMask(GL_FALSE);
    api_.Enable(GL_BLEND);
    api_.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Uniform values belong to a program, so each of them needs the screen size and its sampler
    // units: 0 for the image, 1 for the font.
    for (const auto& program : programs_) {
        api_.UseProgram(program->id());
        api_.Uniform2f(program->Location("uScreen"), static_cast<float>(width), static_cast<float>(height));
        api_.Uniform1i(program->Location("uImage"), 0);
        api_.Uniform1i(program->Location("uFont"), 1);
    }
    // Must precede the upload: binding the element buffer changes whichever vertex array is
    // current.
    api_.BindVertexArray(vao_);
    // The version is all that is compared, so a list whose contents change must also change its
    // version to be uploaded.
    if (list.version() != uploadedVersion_) {
        uploadedVersion_ = list.version();
        api_.BindBuffer(GL_ARRAY_BUFFER, vertices_);
        api_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size() * sizeof(UiVertex)),
                        list.vertices().data(), GL_STREAM_DRAW);
        api_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
        api_.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                        static_cast<GLsizeiptr>(list.indices().size() * sizeof(std::uint32_t)),
                        list.indices().data(), GL_STREAM_DRAW);
    }
    for (const UiBatch& batch : list.batches()) {
        if (batch.indexCount == 0) continue;
        // A batch without an image or font leaves that unit's earlier binding in place.
        if (batch.image) {
            api_.ActiveTexture(GL_TEXTURE0);
            api_.BindTexture(GL_TEXTURE_2D, device_.TextureName(*batch.image));
        }
        if (batch.font) {
            api_.ActiveTexture(GL_TEXTURE1);
            api_.BindTexture(GL_TEXTURE_2D, device_.TextureName(*batch.font));
        }
        list.ModeRuns(batch, runs_);
        for (const UiModeRun& run : runs_) {
            // Raised to 0 before the cast, as converting a negative float to an unsigned type is
            // undefined, then capped at the last program: -1 gives 0, 1.0 gives 1, 7.0 gives 2.
            const auto mode =
                std::min(static_cast<std::size_t>(std::max(run.mode, 0.0f)), programs_.size() - 1);
            const gl::GlProgram& program = *programs_[mode];
            api_.UseProgram(program.id());
            const GLint clip = program.Location("uClip");
            // Set for every run, since a run may switch programs and each keeps its own uClip.
            // Without a clip, the limits lie far outside the window.
            if (batch.clipped)
                api_.Uniform4f(clip, batch.clip.x, batch.clip.y, batch.clip.xMax(), batch.clip.yMax());
            else
                api_.Uniform4f(clip, -1e9f, -1e9f, 1e9f, 1e9f);
            // The last argument is a byte offset into the bound index buffer, at 4 bytes per
            // index: a run starting at index 300 begins at byte 1200.
            api_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                              reinterpret_cast<const void*>(static_cast<std::size_t>(run.firstIndex) * 4));
        }
    }
    api_.ActiveTexture(GL_TEXTURE0);
    api_.BindVertexArray(0);
    api_.Disable(GL_BLEND);
    // Depth writes come back on because clearing the depth buffer obeys this mask too. Depth
    // testing and face culling stay disabled on return.
    api_.DepthMask(GL_TRUE);
}

}  // namespace

std::unique_ptr<UiRenderer> CreateGlUiRenderer(RenderDevice& device) {
    auto* gl = dynamic_cast<GlRenderDevice*>(&device);
    if (!gl) {
        Log::Error("UI renderer: the render device draws with no GL context");
        return nullptr;
    }
    // A failed build passes through as null, and the startup mark is made either way.
    auto renderer = GlUiRenderer::Create(*gl);
    StartupTimeline::Mark("UI renderer");
    return renderer;
}

}  // namespace engine
