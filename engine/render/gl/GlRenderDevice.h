#pragma once
// The GLES 3.0 / GL 3.3 core render device. Cameras draw into an offscreen colour target (half floats where
// the context can render them, for emissive colours above 1) of the drawable's size times the render scale;
// EndFrame adds bloom when it is on and writes the result, scaled up, to the default framebuffer (the window,
// or the offscreen driver's surface). ReadPixels reads that framebuffer back: call it before the platform
// swaps buffers. Needs a current context for its whole life; the platform that made the context owns the
// device (as a GlDevice).

#ifndef ZEDAVAVO_INSIDE_ENGINE_RENDER_GL
#error "engine/render/gl/GlRenderDevice.h is private to engine/render/gl: include engine/render/gl/GlDevice.h"
#endif

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Shader.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/GlShaderSources.h"

namespace engine {

class Material;
class Mesh;
class Texture;

namespace gl {
class GlProgram;
}  // namespace gl

class GlRenderDevice final : public GlDevice {
  public:
    static std::unique_ptr<GlRenderDevice> Create(gl::ProcLoader loader, bool gles, int width, int height);
    ~GlRenderDevice() override;

    void SetSize(int width, int height) override;

    int width() const override { return width_; }
    int height() const override { return height_; }
    void BeginFrame(const FrameLighting& lighting) override;
    void DrawCamera(const CameraView& view, const FramePlan& plan) override;
    void DrawToTexture(Texture& target, const FrameLighting& lighting, const CameraView& view,
                       const FramePlan& plan) override;
    void EndFrame() override;
    std::optional<PixelImage> ReadPixels() override;
    void WaitIdle() override { api_.Finish(); }
    int drawCalls() const override { return drawCalls_; }

    const std::string& versionText() const override { return version_; }
    int textures() const override { return static_cast<int>(textures_.size()); }

    // The GL name of the texture's copy, uploaded on first use and again after it changed. The one upload
    // path for the 3D materials and the UI renderer; the copy is freed in the BeginFrame after the texture
    // is destroyed. Leaves the texture bound to the active unit.
    GLuint TextureName(const Texture& texture);
    // Opaque white, for what samples no texture.
    GLuint whiteTexture() const { return whiteTexture_; }
    const gl::Api& api() const { return api_; }

  private:
    struct Target {
        GLuint framebuffer = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };
    struct GpuMesh {
        GLuint vao = 0, vertices = 0, indices = 0;
        std::uint64_t version = 0;
        bool skinned = false;  // the vertices carry bone indices and weights
    };
    // The variants of a material program, by the features a material turns on (see the shaders): the dissolve
    // cut while it dissolves, the main texture when it has one, the light at the vertices when the material
    // asks for it. Only those the kind has are made: each when a draw first needs it, or else one a frame
    // from the second frame on, so that the first picture waits for no program it does not draw with and
    // later frames for none at all.
    enum Feature : unsigned { kDissolve = 1, kTextured = 2, kVertexLit = 4, kFeatureCombinations = 8 };
    struct Programs {
        gl::ShaderSource source{};
        std::string label;
        unsigned features = 0;
        std::array<std::unique_ptr<gl::GlProgram>, kFeatureCombinations> variants;
    };
    struct GpuTexture {
        GLuint texture = 0;
        std::uint64_t version = 0;
    };

    GlRenderDevice(const gl::Api& api, bool gles, int width, int height);
    bool Init();
    const gl::GlProgram& Variant(Programs& programs, unsigned variant);
    // Makes one variant that no draw has needed yet; false when every one is made.
    bool MakeWaitingVariant();
    // The scene and bloom targets at the drawable's size times the render scale, and below the full scale
    // the composed picture's.
    void SizeTargets();
    void MakeTarget(Target& target, int width, int height, bool withDepth);
    void FreeTarget(Target& target);
    void ReleaseDestroyed();
    const GpuMesh& Upload(const Mesh& mesh);
    void SetVertexLayout(bool skinned);
    const gl::GlProgram& ProgramFor(const DrawBatch& batch);
    void ApplyMaterial(const gl::GlProgram& program, const Material& material);
    void SetFrameUniforms(const gl::GlProgram& program, const CameraView& view);
    void Draw(const DrawBatch& batch, const FramePlan& plan);
    // A camera's clear and batches into `into` (the scene target, or a texture's).
    void DrawView(const Target& into, const CameraView& view, const FramePlan& plan);
    void DrawGradient(const CameraView& view);
    void FullScreenPass(const Target* into, int width, int height);
    // The full-screen triangle with blending, face culling and depth writes off.
    void DrawTriangle();
    void Bloom();

    gl::Api api_;
    bool gles_;
    int width_, height_;
    std::string version_;
    std::vector<float> vertexScratch_;
    std::vector<std::uint8_t> uploadScratch_;
    bool floatTargets_ = false;
    std::array<Programs, static_cast<std::size_t>(ShaderKind::Count)> programs_;
    // Skinned meshes: lit like Standard, or glowing like Neon.
    Programs skinnedStandard_, skinnedNeon_;
    std::unique_ptr<gl::GlProgram> gradient_, bright_, blur_, composite_, upscale_;
    // composed_: the scene with its bloom at the scene's size, filtered up to the drawable by upscale_
    // (still unclamped, so a bright edge filters as it did in the scene); made only below the full scale.
    Target scene_, bloomA_, bloomB_, composed_;
    GLuint emptyVao_ = 0, instanceBuffer_ = 0, whiteTexture_ = 0, blackTexture_ = 0;
    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    std::unordered_map<std::uint64_t, GpuTexture> textures_;
    FrameLighting lighting_;
    int drawCalls_ = 0;
    int counting_ = 0;
    int framesSinceErrorCheck_ = 0;
    bool firstFrameEnded_ = false, variantsWaiting_ = true;
};

}  // namespace engine
