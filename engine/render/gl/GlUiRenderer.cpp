#include "engine/render/gl/GlUiRenderer.h"

#include <cstddef>
#include <cstring>
#include <string>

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
    static std::unique_ptr<GlUiRenderer> Create(GlRenderDevice& device);
    explicit GlUiRenderer(GlRenderDevice& device) : device_(device), api_(device.api()) {}
    ~GlUiRenderer() override;
    void Draw(const DrawList& list, int width, int height) override;

  private:
    GlRenderDevice& device_;  // uploads and frees the textures
    gl::Api api_;
    std::unique_ptr<gl::GlProgram> program_;
    GLuint vao_ = 0, vertices_ = 0, indices_ = 0;
    std::uint64_t uploadedVersion_ = 0;  // the draw list the buffers hold; settled screens upload nothing
};

const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutlineColor;
layout(location = 4) in float aOutlineWidth;
layout(location = 5) in float aMode;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vOutlineColor;
out float vOutlineWidth;
flat out float vMode;
void main() {
    vMode = aMode;
    vUv = vec2(aUv.x, 1.0 - aUv.y);  // the UI counts v from a texture's top row, GL from its bottom
    vColor = aColor;
    vOutlineColor = aOutlineColor;
    vOutlineWidth = aOutlineWidth;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec4 vOutlineColor;
in float vOutlineWidth;
flat in float vMode;   // 0 colour, 1 image × colour, 2 distance field
uniform sampler2D uImage;
uniform sampler2D uFont;
uniform vec4 uClip;    // x0, y0, x1, y1 in window pixels
out vec4 fragColor;
void main() {
    if (gl_FragCoord.x < uClip.x || gl_FragCoord.y < uClip.y || gl_FragCoord.x > uClip.z ||
        gl_FragCoord.y > uClip.w) discard;
    if (vMode < 0.5) {
        fragColor = vColor;
    } else if (vMode < 1.5) {
        fragColor = texture(uImage, vUv) * vColor;
    } else {
        float d = texture(uFont, vUv).r;
        // Antialias over about one screen pixel, whatever the text's size and scale.
        float w = max(fwidth(d) * 0.75, 0.001);
        float fill = smoothstep(0.5 - w, 0.5 + w, d);
        float outline = smoothstep(0.5 - vOutlineWidth - w, 0.5 - vOutlineWidth + w, d);
        vec4 outer = vec4(vOutlineColor.rgb, vOutlineColor.a * (vOutlineWidth > 0.0 ? outline : 0.0));
        fragColor = mix(outer, vColor, fill);
    }
    if (fragColor.a <= 0.0) discard;
}
)";

std::unique_ptr<GlUiRenderer> GlUiRenderer::Create(GlRenderDevice& device) {
    auto r = std::make_unique<GlUiRenderer>(device);
    const auto* version = reinterpret_cast<const char*>(r->api_.GetString(GL_VERSION));
    const bool gles = version && std::strstr(version, "OpenGL ES") != nullptr;
    const std::string header = gl::GlslVersionLine(gles);
    r->program_ =
        std::make_unique<gl::GlProgram>(r->api_, header, gl::ShaderSource{kVertex, kFragment}, "ui");
    if (!r->program_->valid()) return nullptr;
    r->api_.GenVertexArrays(1, &r->vao_);
    r->api_.GenBuffers(1, &r->vertices_);
    r->api_.GenBuffers(1, &r->indices_);
    r->api_.BindVertexArray(r->vao_);
    r->api_.BindBuffer(GL_ARRAY_BUFFER, r->vertices_);
    r->api_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, r->indices_);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    r->api_.EnableVertexAttribArray(0);
    r->api_.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, position)));
    r->api_.EnableVertexAttribArray(1);
    r->api_.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, uv)));
    r->api_.EnableVertexAttribArray(2);
    r->api_.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(UiVertex, color)));
    r->api_.EnableVertexAttribArray(3);
    r->api_.VertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                                at(offsetof(UiVertex, outlineColor)));
    r->api_.EnableVertexAttribArray(4);
    r->api_.VertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, outlineWidth)));
    r->api_.EnableVertexAttribArray(5);
    r->api_.VertexAttribPointer(5, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, mode)));
    r->api_.BindVertexArray(0);
    return r;
}

GlUiRenderer::~GlUiRenderer() {
    if (vertices_) api_.DeleteBuffers(1, &vertices_);
    if (indices_) api_.DeleteBuffers(1, &indices_);
    if (vao_) api_.DeleteVertexArrays(1, &vao_);
}

void GlUiRenderer::Draw(const DrawList& list, int width, int height) {
    if (list.indices().empty()) return;
    api_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    api_.Viewport(0, 0, width, height);
    api_.Disable(GL_DEPTH_TEST);
    api_.Disable(GL_CULL_FACE);
    api_.DepthMask(GL_FALSE);
    api_.Enable(GL_BLEND);
    api_.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    api_.UseProgram(program_->id());
    api_.Uniform2f(program_->Location("uScreen"), static_cast<float>(width), static_cast<float>(height));
    api_.Uniform1i(program_->Location("uImage"), 0);
    api_.Uniform1i(program_->Location("uFont"), 1);
    api_.BindVertexArray(vao_);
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
    const GLint clip = program_->Location("uClip");
    for (const UiBatch& batch : list.batches()) {
        if (batch.indexCount == 0) continue;
        if (batch.image) {
            api_.ActiveTexture(GL_TEXTURE0);
            api_.BindTexture(GL_TEXTURE_2D, device_.TextureName(*batch.image));
        }
        if (batch.font) {
            api_.ActiveTexture(GL_TEXTURE1);
            api_.BindTexture(GL_TEXTURE_2D, device_.TextureName(*batch.font));
        }
        if (batch.clipped)
            api_.Uniform4f(clip, batch.clip.x, batch.clip.y, batch.clip.xMax(), batch.clip.yMax());
        else
            api_.Uniform4f(clip, -1e9f, -1e9f, 1e9f, 1e9f);
        api_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(static_cast<std::size_t>(batch.firstIndex) * 4));
    }
    api_.ActiveTexture(GL_TEXTURE0);
    api_.BindVertexArray(0);
    api_.Disable(GL_BLEND);
    api_.DepthMask(GL_TRUE);
}

}  // namespace

std::unique_ptr<UiRenderer> CreateGlUiRenderer(RenderDevice& device) {
    auto* gl = dynamic_cast<GlRenderDevice*>(&device);
    if (!gl) {
        Log::Error("UI renderer: the render device draws with no GL context");
        return nullptr;
    }
    auto renderer = GlUiRenderer::Create(*gl);
    StartupTimeline::Mark("UI renderer");
    return renderer;
}

}  // namespace engine
