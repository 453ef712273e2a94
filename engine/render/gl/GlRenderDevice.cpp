/*
 * Draws planned batches with OpenGL into an offscreen scene target, then adds bloom and composes
 * the result into the drawable. A frame runs BeginFrame, DrawCamera for each camera, then
 * EndFrame; lighting_, set by BeginFrame, supplies the settings to all of these steps. Meshes and
 * textures are uploaded when a draw first needs them, kept by resource id and uploaded again when
 * their version differs. Material programs are built per combination of features, on first use or
 * one at a time at the end of later frames.
 */
#include "engine/render/gl/GlRenderDevice.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlShaderSources.h"
#include "engine/render/gl/HeapReuse.h"

namespace engine {

namespace {

constexpr GLuint kModelAttribute = 4;           // four vec4 columns: 4..7
constexpr GLuint kMaterialColorAttribute = 10;  // the instance's main colour
// Upload's write order, SetVertexLayout's sizes and these counts must agree. A vertex takes 12
// floats, or 48 bytes, and 20 floats, or 80 bytes, when skinned.
constexpr int kVertexFloats = 12;               // position 3, normal 3, uv 2, colour 4
constexpr int kSkinFloats = 8;                  // bone indices 4, weights 4 (skinned meshes only)
constexpr GLuint kBonesAttribute = 8;           // then the weights at 9
// The bloom targets are this many times smaller than the scene on each side: a 960x540 scene
// blooms at 240x135.
constexpr int kBloomDivisor = 4;

// Writes to the program in use, so `p` must have been made current first. A colour the program
// does not declare is skipped.
void Uniform(const gl::Api& api, const gl::GlProgram& p, const char* name, const Color& c) {
    if (const GLint at = p.Location(name); at >= 0) api.Uniform4f(at, c.r, c.g, c.b, c.a);
}

}  // namespace

std::unique_ptr<GlDevice> GlDevice::Create(GlProcLoader loader, bool gles, int width, int height) {
    return GlRenderDevice::Create(loader, gles, width, height);
}

// The entry points are loaded before the device exists, because its destructor calls them even
// when Init fails halfway.
std::unique_ptr<GlRenderDevice> GlRenderDevice::Create(gl::ProcLoader loader, bool gles, int width,
                                                       int height) {
    gl::Api api;
    if (!gl::Load(api, loader)) return nullptr;
    std::unique_ptr<GlRenderDevice> device(new GlRenderDevice(api, gles, width, height));
    if (!device->Init()) return nullptr;
    return device;
}

GlRenderDevice::GlRenderDevice(const gl::Api& api, bool gles, int width, int height)
    : api_(api), gles_(gles), width_(std::max(width, 1)), height_(std::max(height, 1)) {}

// Builds the post-processing programs at once and fails if one of them is invalid. Material
// programs only get their source, label and features here; Variant compiles them later, so an
// error in one of those does not stop the device from being made.
bool GlRenderDevice::Init() {
    gl::KeepFreedHeapForReuse();
    if (const auto* text = reinterpret_cast<const char*>(api_.GetString(GL_VERSION))) version_ = text;
    // Half-float colour targets: core in desktop GL 3.3, an extension on GLES 3.0.
    floatTargets_ = !gles_;
    GLint extensions = 0;
    api_.GetIntegerv(GL_NUM_EXTENSIONS, &extensions);
    // Desktop GL enters with floatTargets_ already true and skips the search; on GLES the first
    // matching extension ends it.
    for (GLint i = 0; i < extensions && !floatTargets_; ++i) {
        const auto* name =
            reinterpret_cast<const char*>(api_.GetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (name && (std::strcmp(name, "GL_EXT_color_buffer_float") == 0 ||
                     std::strcmp(name, "GL_EXT_color_buffer_half_float") == 0))
            floatTargets_ = true;
    }

    const std::string header = gl::GlslVersionLine(gles_);
    // The features a kind's shader has code for. ProgramFor and MakeWaitingVariant mask with them,
    // so a switch that would change nothing never costs another program; kinds with 0 have a
    // single one.
    const auto features = [](ShaderKind kind) -> unsigned {
        switch (kind) {
            case ShaderKind::Standard:
                return kDissolve | kTextured | kVertexLit;
            case ShaderKind::Neon:
                return kDissolve;
            case ShaderKind::Unlit:
                return kTextured;
            case ShaderKind::Particle:
            case ShaderKind::Trail:
            case ShaderKind::Count:
                break;
        }
        return 0;
    };
    for (int k = 0; k < static_cast<int>(ShaderKind::Count); ++k) {
        const auto kind = static_cast<ShaderKind>(k);
        Programs& programs = programs_[static_cast<std::size_t>(k)];
        programs.source = gl::MaterialShader(kind);
        programs.label = "material " + std::to_string(k);
        programs.features = features(kind);
    }
    skinnedStandard_.source = gl::SkinnedMaterialShader(ShaderKind::Standard);
    skinnedStandard_.label = "skinned standard";
    skinnedStandard_.features = features(ShaderKind::Standard) & ~kVertexLit;  // bodies light per pixel
    skinnedNeon_.source = gl::SkinnedMaterialShader(ShaderKind::Neon);
    skinnedNeon_.label = "skinned neon";
    skinnedNeon_.features = features(ShaderKind::Neon);
    gradient_ = std::make_unique<gl::GlProgram>(api_, header, gl::GradientPass(), "gradient");
    bright_ = std::make_unique<gl::GlProgram>(api_, header, gl::BrightPass(), "bright");
    blur_ = std::make_unique<gl::GlProgram>(api_, header, gl::BlurPass(), "blur");
    composite_ = std::make_unique<gl::GlProgram>(api_, header, gl::CompositePass(), "composite");
    upscale_ = std::make_unique<gl::GlProgram>(api_, header, gl::UpscalePass(), "upscale");
    if (!(gradient_->valid() && bright_->valid() && blur_->valid() && composite_->valid() &&
          upscale_->valid()))
        return false;

    api_.GenVertexArrays(1, &emptyVao_);
    api_.GenBuffers(1, &instanceBuffer_);
    // The filters must be set: GL's default minifying filter expects mipmaps, and a texture
    // without them is incomplete and does not sample its pixel.
    const auto solid = [this](std::uint8_t value) {
        GLuint texture = 0;
        const std::uint8_t pixel[4] = {value, value, value, 255};
        api_.GenTextures(1, &texture);
        api_.BindTexture(GL_TEXTURE_2D, texture);
        api_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        return texture;
    };
    // White leaves a colour unchanged when multiplied and stands in for a material's missing
    // texture; black adds nothing and stands in for the bloom when it is off.
    whiteTexture_ = solid(255);
    blackTexture_ = solid(0);
    SetSize(width_, height_);
    return api_.GetError() == GL_NO_ERROR;
}

// Returns the cached program for this set of feature bits, compiling it on the first request. A
// program that failed to build is cached too, so it is not compiled again on every draw. Each
// program lives in its own allocation, so its address identifies it, as DrawView relies on.
const gl::GlProgram& GlRenderDevice::Variant(Programs& programs, unsigned variant) {
    std::unique_ptr<gl::GlProgram>& program = programs.variants[variant];
    if (program) return *program;
    // GLSL wants the #version line first, so the defines are appended after it.
    std::string header = gl::GlslVersionLine(gles_), name = programs.label;
    if (variant & kDissolve) {
        header += "#define DISSOLVE\n";
        name += " dissolving";
    }
    if (variant & kTextured) {
        header += "#define TEXTURED\n";
        name += " textured";
    }
    if (variant & kVertexLit) {
        header += "#define VERTEX_LIT\n";
        name += " vertex-lit";
    }
    program = std::make_unique<gl::GlProgram>(api_, header, programs.source, name);
    return *program;
}

// Compiles at most one program that no draw has asked for yet, so that a later draw need not stop
// for it. Returns false once none are left, and EndFrame then stops calling.
bool GlRenderDevice::MakeWaitingVariant() {
    const auto make = [this](Programs& programs) {
        for (unsigned v = 0; v < kFeatureCombinations; ++v) {
            // Skips combinations with a feature the kind lacks. Neon has only kDissolve, so just
            // two qualify: 0 and kDissolve.
            if ((v & ~programs.features) == 0 && !programs.variants[v]) {
                Variant(programs, v);
                return true;
            }
        }
        return false;
    };
    for (Programs& programs : programs_)
        if (make(programs)) return true;
    return make(skinnedStandard_) || make(skinnedNeon_);
}

// The GL context must still be current here. The handles are tested because Init may have failed
// before making them.
GlRenderDevice::~GlRenderDevice() {
    for (auto& [id, m] : meshes_) {
        api_.DeleteVertexArrays(1, &m.vao);
        api_.DeleteBuffers(1, &m.vertices);
        api_.DeleteBuffers(1, &m.indices);
    }
    for (auto& [id, t] : textures_) api_.DeleteTextures(1, &t.texture);
    FreeTarget(scene_);
    FreeTarget(bloomA_);
    FreeTarget(bloomB_);
    FreeTarget(composed_);
    if (emptyVao_) api_.DeleteVertexArrays(1, &emptyVao_);
    if (instanceBuffer_) api_.DeleteBuffers(1, &instanceBuffer_);
    if (whiteTexture_) api_.DeleteTextures(1, &whiteTexture_);
    if (blackTexture_) api_.DeleteTextures(1, &blackTexture_);
}

// Replaces whatever the target held. The default framebuffer is bound afterwards, so a caller that
// wants to draw into the target must bind it again.
void GlRenderDevice::MakeTarget(Target& target, int width, int height, bool withDepth) {
    FreeTarget(target);
    target.width = width;
    target.height = height;
    api_.GenTextures(1, &target.color);
    api_.BindTexture(GL_TEXTURE_2D, target.color);
    // Half floats keep colours brighter than 1 for the bloom threshold and the blur; with 8 bits
    // per channel they are cut off at 1.
    if (floatTargets_) {
        api_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, width, height, 0, GL_RGBA, GL_HALF_FLOAT, nullptr);
    } else {
        api_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    // Linear filtering smooths the blur and the scaling up, and clamping keeps samples past one
    // edge from picking up the opposite one.
    api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    api_.GenFramebuffers(1, &target.framebuffer);
    api_.BindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    api_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    if (withDepth) {
        api_.GenRenderbuffers(1, &target.depth);
        api_.BindRenderbuffer(GL_RENDERBUFFER, target.depth);
        api_.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        api_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    }
    // An incomplete target is logged but kept with its size, so SizeTargets does not make it again
    // each frame.
    if (api_.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("GL: render target {0}x{1} is incomplete", width, height);
    api_.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderDevice::FreeTarget(Target& target) {
    if (target.framebuffer) api_.DeleteFramebuffers(1, &target.framebuffer);
    if (target.color) api_.DeleteTextures(1, &target.color);
    if (target.depth) api_.DeleteRenderbuffers(1, &target.depth);
    // Zeroed handles make a second call harmless, and an empty composed_ is how EndFrame knows to
    // compose straight into the drawable.
    target = Target{};
}

void GlRenderDevice::SetSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    SizeTargets();
}

// Derives the offscreen sizes from the drawable and the render scale. A 1920x1080 drawable at
// scale 0.5 gets a 960x540 scene with depth and two 240x135 bloom targets.
void GlRenderDevice::SizeTargets() {
    const float scale = std::clamp(lighting_.settings.renderScale, RenderSettings::kMinRenderScale, 1.0f);
    // Rounding and the lower bound of 1 keep a tiny drawable from getting a target without pixels:
    // width 1 at scale 0.25 rounds to 0 and becomes 1.
    const int w = std::max(static_cast<int>(std::lround(width_ * scale)), 1);
    const int h = std::max(static_cast<int>(std::lround(height_ * scale)), 1);
    if (scene_.width == w && scene_.height == h) return;
    MakeTarget(scene_, w, h, true);
    const int bw = std::max(w / kBloomDivisor, 1), bh = std::max(h / kBloomDivisor, 1);
    MakeTarget(bloomA_, bw, bh, false);
    MakeTarget(bloomB_, bw, bh, false);
    if (w == width_ && h == height_) {
        FreeTarget(composed_);
    } else {
        MakeTarget(composed_, w, h, false);
    }
}

// Frees the GPU copies of meshes and textures destroyed since the last call. It happens here
// because GL objects can only be deleted with the context current, which a resource's owner need
// not have. An id that was never uploaded is in neither map and is passed over.
void GlRenderDevice::ReleaseDestroyed() {
    for (std::uint64_t id : GpuResource::TakeReleased()) {
        if (auto m = meshes_.find(id); m != meshes_.end()) {
            api_.DeleteVertexArrays(1, &m->second.vao);
            api_.DeleteBuffers(1, &m->second.vertices);
            api_.DeleteBuffers(1, &m->second.indices);
            meshes_.erase(m);
        } else if (auto t = textures_.find(id); t != textures_.end()) {
            api_.DeleteTextures(1, &t->second.texture);
            textures_.erase(t);
        }
    }
}

// Returns the mesh's GPU copy, refilled if its version differs. It leaves other vertex arrays and
// buffers bound, so callers must bind what they draw with afterwards.
const GlRenderDevice::GpuMesh& GlRenderDevice::Upload(const Mesh& mesh) {
    GpuMesh& gpu = meshes_[mesh.id()];
    if (gpu.version == mesh.version()) return gpu;
    if (!gpu.vao) {
        api_.GenVertexArrays(1, &gpu.vao);
        api_.GenBuffers(1, &gpu.vertices);
        api_.GenBuffers(1, &gpu.indices);
        api_.BindVertexArray(gpu.vao);
        api_.BindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
        api_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
        SetVertexLayout(false);
    }
    const bool skinned = !mesh.boneWeights.empty();
    std::vector<float>& data = vertexScratch_;  // particles and trails upload every frame: keep the buffer
    data.clear();
    data.reserve(mesh.positions.size() * (kVertexFloats + (skinned ? kSkinFloats : 0)));
    // The positions decide the vertex count. Shorter attribute lists are filled up: normals and
    // uvs with zero, colours with white, so that multiplying by them changes nothing.
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vector3 p = mesh.positions[i];
        const Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3{0.0f};
        const Vector2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vector2{0.0f};
        const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::White();
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
        if (!skinned) continue;
        const BoneWeights w = i < mesh.boneWeights.size() ? mesh.boneWeights[i] : BoneWeights{};
        data.insert(data.end(), {static_cast<float>(w.bones[0]), static_cast<float>(w.bones[1]),
                                 static_cast<float>(w.bones[2]), static_cast<float>(w.bones[3]), w.weights.x,
                                 w.weights.y, w.weights.z, w.weights.w});
    }
    api_.BindVertexArray(gpu.vao);
    api_.BindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    // The bone data changes the stride, so the attributes are described again when a mesh gains or
    // loses its weights. This needs the vertex buffer bound, since each attribute pointer
    // remembers the buffer bound when it is set.
    if (skinned != gpu.skinned) {
        SetVertexLayout(skinned);
        gpu.skinned = skinned;
    }
    api_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                    GL_DYNAMIC_DRAW);
    // The index buffer is not bound here by name: its binding is part of the vertex array, which
    // was bound above.
    api_.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                    static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                    GL_DYNAMIC_DRAW);
    gpu.version = mesh.version();
    return gpu;
}

// The vertex streams of the bound vertex array and buffer: interleaved floats, bone data last when skinned.
void GlRenderDevice::SetVertexLayout(bool skinned) {
    const GLsizei stride =
        (kVertexFloats + (skinned ? kSkinFloats : 0)) * static_cast<GLsizei>(sizeof(float));
    const GLint sizes[4] = {3, 3, 2, 4};
    // Counted in floats, turned into bytes at each use. The attributes start at bytes 0, 12, 24
    // and 32, then the bone indices at 48 and the weights at 64.
    std::size_t offset = 0;
    for (GLuint a = 0; a < 4; ++a) {
        api_.EnableVertexAttribArray(a);
        api_.VertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                                 reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += static_cast<std::size_t>(sizes[a]);
    }
    for (GLuint a = kBonesAttribute; a < kBonesAttribute + 2; ++a) {
        if (!skinned) {
            // A mesh that was skinned before may still have these arrays enabled, pointing at data
            // the new buffer does not hold.
            api_.DisableVertexAttribArray(a);
            continue;
        }
        api_.EnableVertexAttribArray(a);
        api_.VertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, stride,
                                 reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += 4;
    }
}

// Returns the texture's GL name, uploading the pixels first if the version differs. An upload
// binds the texture to the active unit. Filter and wrap are set only then, so changing `repeat` or
// `linearFilter` on an uploaded texture shows only after MarkChanged().
GLuint GlRenderDevice::TextureName(const Texture& texture) {
    GpuTexture& gpu = textures_[texture.id()];
    if (gpu.version == texture.version()) return gpu.texture;
    if (!gpu.texture) api_.GenTextures(1, &gpu.texture);
    api_.BindTexture(GL_TEXTURE_2D, gpu.texture);
    // Rows are tightly packed, while GL expects each to start at a multiple of 4 bytes by default:
    // a Distance8 row 5 wide would be read as 8.
    api_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Textures keep their top row first; GL's first row is v = 0, the bottom, where uv (0, 0) is.
    const std::vector<std::uint8_t>& pixels = texture.pixels();
    const std::size_t row = static_cast<std::size_t>(texture.width()) * texture.bytesPerPixel();
    // If the byte count does not fit the size, no pixels are passed: GL then allocates the texture
    // with undefined contents instead of reading past the vector.
    const bool complete = row > 0 && pixels.size() == row * static_cast<std::size_t>(texture.height());
    uploadScratch_.resize(complete ? pixels.size() : 0);
    // Copies the rows in reverse: with a height of 4, row 0 goes to row 3.
    for (int y = 0; complete && y < texture.height(); ++y) {
        std::memcpy(uploadScratch_.data() + static_cast<std::size_t>(texture.height() - 1 - y) * row,
                    pixels.data() + static_cast<std::size_t>(y) * row, row);
    }
    const bool distance = texture.format() == Texture::Format::Distance8;
    api_.TexImage2D(GL_TEXTURE_2D, 0, distance ? GL_R8 : GL_RGBA8, texture.width(), texture.height(), 0,
                    distance ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                    complete ? uploadScratch_.data() : nullptr);
    const GLint filter = texture.linearFilter ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    api_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    gpu.version = texture.version();
    return gpu.texture;
}

void GlRenderDevice::BeginFrame(const FrameLighting& lighting) {
    ReleaseDestroyed();
    // Must come before SizeTargets, which reads the render scale from it.
    lighting_ = lighting;
    SizeTargets();
    counting_ = 0;
    // Bound only now, because making targets leaves the default framebuffer bound.
    api_.BindFramebuffer(GL_FRAMEBUFFER, scene_.framebuffer);
    api_.Viewport(0, 0, scene_.width, scene_.height);
    // Clearing depth obeys the depth mask, so writing must be on or the old depth would remain.
    api_.DepthMask(GL_TRUE);
    api_.ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    api_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Uniforms belong to a program and keep their values, so DrawView calls this after each switch of
// program and at the start of each view. The program must be in use.
void GlRenderDevice::SetFrameUniforms(const gl::GlProgram& p, const CameraView& view) {
    const RenderSettings& s = lighting_.settings;
    if (const GLint at = p.Location("uView"); at >= 0)
        api_.UniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(view.view));
    if (const GLint at = p.Location("uProjection"); at >= 0)
        api_.UniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(view.projection));
    if (const GLint at = p.Location("uCameraPos"); at >= 0)
        api_.Uniform3f(at, view.position.x, view.position.y, view.position.z);
    // A zero direction cannot be normalised, so the light then points straight down.
    const Vector3 l = glm::length(lighting_.lightDirection) > 0.0f ? glm::normalize(lighting_.lightDirection)
                                                                   : Vector3{0.0f, -1.0f, 0.0f};
    if (const GLint at = p.Location("uLightDir"); at >= 0) api_.Uniform3f(at, l.x, l.y, l.z);
    Uniform(api_, p, "uLightColor", lighting_.lightColor);
    Uniform(api_, p, "uAmbientSky", s.ambientSky);
    Uniform(api_, p, "uAmbientGround", s.ambientGround);
    Uniform(api_, p, "uFogColor", s.fogColor);
    if (const GLint at = p.Location("uFog"); at >= 0)
        api_.Uniform3f(at, s.fogStart, s.fogEnd, s.fog ? 1.0f : 0.0f);
}

// Sets the material's uniforms, textures, culling and blending for the program in use. Properties
// the program does not declare are skipped, so a variant without dissolve simply ignores those
// values.
void GlRenderDevice::ApplyMaterial(const gl::GlProgram& p, const Material& material) {
    for (const auto& f : material.floats()) {
        if (const GLint at = p.Location(f.name); at >= 0) api_.Uniform1f(at, f.value);
    }
    for (const auto& c : material.colors()) {
        if (const GLint at = p.Location(c.name); at >= 0)
            api_.Uniform4f(at, c.value.r, c.value.g, c.value.b, c.value.a);
    }
    // Samplers take texture units 0, 1, 2 and so on in the program's order; the unit is made
    // active first because TextureName may bind while uploading.
    GLint unit = 0;
    for (const std::string& sampler : p.samplers()) {
        const std::shared_ptr<Texture>& texture = material.GetTexture(sampler);
        api_.ActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
        api_.BindTexture(GL_TEXTURE_2D, texture ? TextureName(*texture) : whiteTexture_);
        api_.Uniform1i(p.Location(sampler), unit);
        ++unit;
    }
    // Later texture binds expect unit 0 to be active.
    api_.ActiveTexture(GL_TEXTURE0);

    if (material.cullBackFaces) {
        api_.Enable(GL_CULL_FACE);
    } else {
        api_.Disable(GL_CULL_FACE);
    }
    // Each case sets both blending and the depth mask, as GL keeps them from the previous batch.
    // Transparent batches still test depth but do not write it, so overlapping ones do not hide
    // each other. With Alpha, a source alpha of 0.25 gives a quarter of the source and three
    // quarters of what was there.
    switch (material.blendMode) {
        case BlendMode::Opaque:
            api_.Disable(GL_BLEND);
            api_.DepthMask(GL_TRUE);
            break;
        case BlendMode::Alpha:
            api_.Enable(GL_BLEND);
            api_.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            api_.DepthMask(GL_FALSE);
            break;
        case BlendMode::Additive:
            api_.Enable(GL_BLEND);
            api_.BlendFunc(GL_SRC_ALPHA, GL_ONE);
            api_.DepthMask(GL_FALSE);
            break;
    }
}

// Every camera of the frame draws into the same scene target, so what an earlier one left behind
// depends on the next one's clear mode.
void GlRenderDevice::DrawCamera(const CameraView& view, const FramePlan& plan) {
    DrawView(scene_, view, plan);
}

// Draws one view into the texture's GPU copy through a framebuffer and depth buffer that last only
// for this call. The CPU pixels stay as they were, so a later MarkChanged() on the texture would
// upload them over the drawing.
void GlRenderDevice::DrawToTexture(Texture& target, const FrameLighting& lighting, const CameraView& view,
                                   const FramePlan& plan) {
    if (target.format() != Texture::Format::Rgba8 || target.width() <= 0 || target.height() <= 0) {
        Log::Error("GL: '{0}' is no RGBA texture to draw into", target.name());
        return;
    }
    Target into;
    // Also gives the texture its storage on the GPU if it has not been used before; without it
    // there would be nothing to attach.
    into.color = TextureName(target);
    into.width = target.width();
    into.height = target.height();
    api_.GenFramebuffers(1, &into.framebuffer);
    api_.BindFramebuffer(GL_FRAMEBUFFER, into.framebuffer);
    api_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, into.color, 0);
    api_.GenRenderbuffers(1, &into.depth);
    api_.BindRenderbuffer(GL_RENDERBUFFER, into.depth);
    api_.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, into.width, into.height);
    api_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, into.depth);
    if (api_.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        // SetFrameUniforms reads lighting_, so the view's own lighting is swapped in and the
        // frame's put back, which EndFrame still needs for its bloom settings.
        const FrameLighting frame = std::exchange(lighting_, lighting);
        DrawView(into, view, plan);
        lighting_ = frame;
    } else {
        Log::Error("GL: cannot draw into '{0}' ({1}x{2})", target.name(), into.width, into.height);
    }
    // The colour stays: it is the texture's copy, freed with the texture.
    api_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    api_.DeleteFramebuffers(1, &into.framebuffer);
    api_.DeleteRenderbuffers(1, &into.depth);
}

// Clears as the camera asks, uploads the instances once and draws the batches in plan order, with
// the gradient between the opaque and the transparent ones.
void GlRenderDevice::DrawView(const Target& into, const CameraView& view, const FramePlan& plan) {
    api_.BindFramebuffer(GL_FRAMEBUFFER, into.framebuffer);
    api_.Viewport(0, 0, into.width, into.height);
    api_.DepthMask(GL_TRUE);
    switch (view.clearMode) {
        case CameraClear::Color: {
            const Color& c = view.backgroundColor;
            api_.ClearColor(c.r, c.g, c.b, c.a);
            api_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClear::Gradient:  // drawn after the opaque batches, where they left the far depth
        case CameraClear::DepthOnly:
            api_.Clear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::Nothing:
            break;
    }

    // Triangles are clockwise seen from the front, and the left-handed projection keeps that on screen.
    api_.Enable(GL_DEPTH_TEST);
    // The depth buffer is cleared to the far value, so a gradient lying exactly on the far plane
    // needs the equal case to pass.
    api_.DepthFunc(GL_LEQUAL);
    api_.FrontFace(GL_CW);
    api_.CullFace(GL_BACK);
    if (!plan.instances.empty()) {
        // One upload serves all batches; each finds its part through firstInstance.
        const std::size_t bytes = plan.instances.size() * sizeof(DrawInstance);
        api_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        api_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), plan.instances.data(),
                        GL_STREAM_DRAW);
    }
    const gl::GlProgram* current = nullptr;
    for (std::size_t i = 0; i < plan.batches.size(); ++i) {
        // The first transparent batch is next, and it must blend over the background. The gradient
        // changes the program in use, so `current` is forgotten and the batch sets its own again.
        if (i == plan.opaqueBatchCount && view.clearMode == CameraClear::Gradient) {
            DrawGradient(view);
            current = nullptr;
        }
        const DrawBatch& batch = plan.batches[i];
        const gl::GlProgram& program = ProgramFor(batch);
        // Consecutive batches with the same program skip the switch and the view's uniforms.
        if (&program != current) {
            api_.UseProgram(program.id());
            SetFrameUniforms(program, view);
            current = &program;
        }
        ApplyMaterial(program, *batch.material);
        if (batch.bones) {
            // GL names an active uniform array by its first element; from there boneCount matrices
            // are written in one call.
            if (const GLint at = program.Location("uBones[0]"); at >= 0)
                api_.UniformMatrix4fv(at, batch.boneCount, GL_FALSE, glm::value_ptr(batch.bones[0]));
        }
        Draw(batch, plan);
    }
    // With no transparent batch the loop never reaches opaqueBatchCount: five opaque batches end
    // at i = 4. An empty plan, 0 of 0, gets its background here too.
    if (plan.opaqueBatchCount == plan.batches.size() && view.clearMode == CameraClear::Gradient)
        DrawGradient(view);
    api_.BindVertexArray(0);
    // Leaves depth writes on for the next clear, and the remaining state off for the passes that
    // follow.
    api_.DepthMask(GL_TRUE);
    api_.Disable(GL_BLEND);
    api_.Disable(GL_DEPTH_TEST);
    api_.Disable(GL_CULL_FACE);
}

// Picks the program by skinning, shader kind and what the material uses right now, so a dissolve
// switches programs as soon as its amount rises above 0. With bones, every kind but Neon takes the
// skinned Standard program.
const gl::GlProgram& GlRenderDevice::ProgramFor(const DrawBatch& batch) {
    const ShaderKind kind = batch.material->shader();
    Programs& programs = !(batch.bones && batch.boneCount > 0) ? programs_[static_cast<std::size_t>(kind)]
                         : kind == ShaderKind::Neon            ? skinnedNeon_
                                                               : skinnedStandard_;
    const Material& material = *batch.material;
    unsigned wanted = 0;
    if (material.GetFloat("_DissolveAmount") > 0.0f) wanted |= kDissolve;
    if (material.GetTexture("_MainTex")) wanted |= kTextured;
    if (material.lightPerVertex) wanted |= kVertexLit;
    // A Neon material with a dissolve amount of 0.3 and a main texture wants kDissolve and
    // kTextured, but the mask leaves only kDissolve.
    return Variant(programs, wanted & programs.features);
}

void GlRenderDevice::Draw(const DrawBatch& batch, const FramePlan& plan) {
    const GpuMesh& gpu = Upload(*batch.mesh);
    const SubMesh part = batch.mesh->subMesh(batch.subMesh);
    if (part.indexCount == 0) return;
    api_.BindVertexArray(gpu.vao);
    // With an index buffer bound, GL takes this pointer as a byte offset into it: an indexStart of
    // 6 becomes 24.
    const void* first =
        reinterpret_cast<const void*>(static_cast<std::size_t>(part.indexStart) * sizeof(std::uint32_t));
    if (batch.instanceCount > 1) {
        api_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        // GLES 3.0 and GL 3.3 have no draw call that takes a first instance, so the batch's start
        // goes into the attribute offsets, which are set again for each draw.
        const std::size_t base = batch.firstInstance * sizeof(DrawInstance);
        const auto stream = [this](GLuint attribute, std::size_t offset) {
            api_.EnableVertexAttribArray(attribute);
            api_.VertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(DrawInstance),
                                     reinterpret_cast<const void*>(offset));
            // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
            api_.VertexAttribDivisor(attribute, 1);
        };
        for (GLuint column = 0; column < 4; ++column)
            stream(kModelAttribute + column, base + offsetof(DrawInstance, model) + column * sizeof(Vector4));
        stream(kMaterialColorAttribute, base + offsetof(DrawInstance, color));
        api_.DrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
                                   first, static_cast<GLsizei>(batch.instanceCount));
    } else {
        // One instance: its model matrix and colour as constant attribute values, the same input the shaders
        // read.
        const DrawInstance& instance = plan.instances[batch.firstInstance];
        for (GLuint column = 0; column < 4; ++column) {
            // An earlier instanced draw of this mesh may have left the array enabled in its vertex
            // array, and a constant value is read only while the array is disabled.
            api_.DisableVertexAttribArray(kModelAttribute + column);
            api_.VertexAttrib4fv(kModelAttribute + column,
                                 glm::value_ptr(instance.model[static_cast<int>(column)]));
        }
        api_.DisableVertexAttribArray(kMaterialColorAttribute);
        const Color& c = instance.color;
        const float color[4] = {c.r, c.g, c.b, c.a};
        api_.VertexAttrib4fv(kMaterialColorAttribute, color);
        api_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT, first);
    }
    // Counts draws actually issued; an empty sub-mesh has returned above.
    ++counting_;
}

// The background on the far plane, depth-tested: shaded only where no opaque surface is in front.
void GlRenderDevice::DrawGradient(const CameraView& view) {
    api_.UseProgram(gradient_->id());
    Uniform(api_, *gradient_, "uTop", view.gradientTop);
    Uniform(api_, *gradient_, "uBottom", view.gradientBottom);
    // DrawView's depth test is still on here, which limits the gradient to pixels no opaque
    // surface covers.
    DrawTriangle();
}

// Covers `into`, or the drawable when it is null, with the program in use. The caller sets the
// program, its uniforms and its textures first.
void GlRenderDevice::FullScreenPass(const Target* into, int width, int height) {
    api_.BindFramebuffer(GL_FRAMEBUFFER, into ? into->framebuffer : 0);
    api_.Viewport(0, 0, width, height);
    api_.Disable(GL_DEPTH_TEST);
    DrawTriangle();
    // DrawTriangle turned depth writes off; later clears need them on.
    api_.DepthMask(GL_TRUE);
}

// Draws three vertices without any vertex data, so the vertex shader has to place them itself. It
// leaves the depth test to the caller and turns depth writes off.
void GlRenderDevice::DrawTriangle() {
    api_.Disable(GL_BLEND);
    api_.Disable(GL_CULL_FACE);
    api_.DepthMask(GL_FALSE);
    // A core profile refuses to draw without a vertex array bound, even if no attribute is read.
    api_.BindVertexArray(emptyVao_);
    api_.DrawArrays(GL_TRIANGLES, 0, 3);
    api_.BindVertexArray(0);
}

// Extracts the bright parts of the scene into bloomA_, then blurs them there and back. Two targets
// are needed because a pass must not read the texture it writes; the result ends in bloomA_, where
// EndFrame reads it.
void GlRenderDevice::Bloom() {
    api_.ActiveTexture(GL_TEXTURE0);
    api_.UseProgram(bright_->id());
    api_.BindTexture(GL_TEXTURE_2D, scene_.color);
    api_.Uniform1i(bright_->Location("uSource"), 0);
    api_.Uniform2f(bright_->Location("uTexel"), 1.0f / static_cast<float>(scene_.width),
                   1.0f / static_cast<float>(scene_.height));
    api_.Uniform1f(bright_->Location("uThreshold"), lighting_.settings.bloomThreshold);
    FullScreenPass(&bloomA_, bloomA_.width, bloomA_.height);

    api_.UseProgram(blur_->id());
    api_.Uniform1i(blur_->Location("uSource"), 0);
    const float tx = 1.0f / static_cast<float>(bloomA_.width), ty = 1.0f / static_cast<float>(bloomA_.height);
    // Each round blurs across into bloomB_ and down back into bloomA_. The second round steps
    // twice as far, widening the glow without more samples: at a width of 240 the steps are 1/240,
    // then 2/240.
    for (const float spread : {1.0f, 2.0f}) {
        api_.BindTexture(GL_TEXTURE_2D, bloomA_.color);
        api_.Uniform2f(blur_->Location("uStep"), tx * spread, 0.0f);
        FullScreenPass(&bloomB_, bloomB_.width, bloomB_.height);
        api_.BindTexture(GL_TEXTURE_2D, bloomB_.color);
        api_.Uniform2f(blur_->Location("uStep"), 0.0f, ty * spread);
        FullScreenPass(&bloomA_, bloomA_.width, bloomA_.height);
    }
}

// Finishes the frame: bloom, composition and, when composed_ exists, scaling up. Then it publishes
// the draw count, may compile one waiting program and checks for GL errors at the set interval.
void GlRenderDevice::EndFrame() {
    const bool bloom = lighting_.settings.bloom;
    if (bloom) Bloom();
    // The scene and its bloom are composed at the scene's size: into the drawable at the full render scale;
    // below it into composed_, which one filtered pass scales up. At full resolution a pixel then reads one
    // texture, not two: a software renderer's frame at a quarter scale took about a tenth less.
    const bool scaled = composed_.framebuffer != 0;
    api_.UseProgram(composite_->id());
    api_.ActiveTexture(GL_TEXTURE0);
    api_.BindTexture(GL_TEXTURE_2D, scene_.color);
    api_.ActiveTexture(GL_TEXTURE1);
    // The sampler on unit 1 is read either way, so black is bound without bloom, and the intensity
    // is set to 0 as well.
    api_.BindTexture(GL_TEXTURE_2D, bloom ? bloomA_.color : blackTexture_);
    api_.Uniform1i(composite_->Location("uScene"), 0);
    api_.Uniform1i(composite_->Location("uBloom"), 1);
    api_.Uniform1f(composite_->Location("uBloomIntensity"), bloom ? lighting_.settings.bloomIntensity : 0.0f);
    FullScreenPass(scaled ? &composed_ : nullptr, scene_.width, scene_.height);
    // The pass below samples unit 0, while unit 1 was the last one made active.
    api_.ActiveTexture(GL_TEXTURE0);
    if (scaled) {
        api_.UseProgram(upscale_->id());
        api_.BindTexture(GL_TEXTURE_2D, composed_.color);
        api_.Uniform1i(upscale_->Location("uSource"), 0);
        FullScreenPass(nullptr, width_, height_);
    }
    // Copied only now, so drawCalls_ holds a finished frame's count while the next one is being
    // counted.
    drawCalls_ = counting_;
    // The first frame already compiles every program it draws with, so the spare ones start with
    // the second frame, one per frame.
    if (firstFrameEnded_ && variantsWaiting_) variantsWaiting_ = MakeWaitingVariant();
    firstFrameEnded_ = true;
    // In the browser, reading the error waits for the GPU process to run every command so far: a round trip
    // that keeps the next frame from overlapping this one's drawing. There it is read about once a second.
#ifdef __EMSCRIPTEN__
    constexpr int kFramesPerErrorCheck = 60;
#else
    constexpr int kFramesPerErrorCheck = 1;
#endif
    if (++framesSinceErrorCheck_ < kFramesPerErrorCheck) return;
    framesSinceErrorCheck_ = 0;
    if (const GLenum error = api_.GetError(); error != GL_NO_ERROR)
        Log::Error("GL: error 0x{0} during the frame", static_cast<unsigned>(error));
}

// Reads the drawable, so it should be called after EndFrame and before the platform swaps buffers,
// since a swap may leave the contents undefined.
std::optional<PixelImage> GlRenderDevice::ReadPixels() {
    PixelImage image(width_, height_);
    api_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    api_.PixelStorei(GL_PACK_ALIGNMENT, 1);
    api_.ReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL's rows start at the bottom.
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    std::vector<std::uint8_t> swap(row);
    // Swaps rows from the outside in: with a height of 5, rows 0 and 4, then 1 and 3, while row 2
    // stays in place.
    for (int y = 0; y < height_ / 2; ++y) {
        std::uint8_t* a = image.rgba.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* b = image.rgba.data() + static_cast<std::size_t>(height_ - 1 - y) * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    return image;
}

}  // namespace engine
