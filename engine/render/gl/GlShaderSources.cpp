#include "engine/render/gl/GlShaderSources.h"

namespace engine::gl {

namespace {

// Vertex inputs shared by every material shader; aModel and aMaterialColor (the material's "_Color") come
// per instance (or as constants), and every vertex shader hands the colour on as vMaterialColor.
#define ZEDAVAVO_VERTEX_INPUTS                        \
    "layout(location = 0) in vec3 aPosition;\n"       \
    "layout(location = 1) in vec3 aNormal;\n"         \
    "layout(location = 2) in vec2 aUv;\n"             \
    "layout(location = 3) in vec4 aColor;\n"          \
    "layout(location = 4) in mat4 aModel;\n"          \
    "layout(location = 10) in vec4 aMaterialColor;\n" \
    "flat out vec4 vMaterialColor;\n"                 \
    "uniform mat4 uView;\n"                           \
    "uniform mat4 uProjection;\n"                     \
    "uniform vec3 uCameraPos;\n"

// How much of the fog's colour covers a point; needs uCameraPos.
#define ZEDAVAVO_FOG                                                                    \
    "uniform vec3 uFog;\n" /* start, end, on */                                         \
    "float FogFactor(vec3 worldPos) {\n"                                                \
    "    float d = distance(worldPos, uCameraPos);\n"                                   \
    "    return uFog.z * clamp((d - uFog.x) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0);\n" \
    "}\n"

#define ZEDAVAVO_FRAGMENT_COMMON \
    "precision highp float;\n"   \
    "uniform vec3 uCameraPos;\n" \
    "uniform vec4 uFogColor;\n"  \
    "out vec4 fragColor;\n" ZEDAVAVO_FOG

// The scene's light (one directional light over a sky and ground ambient) on a lit material: what it
// multiplies the albedo by and what it adds (the highlight, the rim, the emission), at the unit normal n seen
// along the unit vector v toward the eye. The lit shader runs it per fragment, or per vertex in its
// VERTEX_LIT variant: for large, finely tessellated surfaces seen from one side whose light changes slowly
// across them (the tube's wall), where it saves most of a software rasteriser's cost of filling the screen.
#define ZEDAVAVO_LIGHTING                                                                                  \
    "uniform vec3 uLightDir;\n"                                                                            \
    "uniform vec4 uLightColor;\n"                                                                          \
    "uniform vec4 uAmbientSky;\n"                                                                          \
    "uniform vec4 uAmbientGround;\n"                                                                       \
    "uniform vec4 _EmissionColor;\n"                                                                       \
    "uniform vec4 _RimColor;\n"                                                                            \
    "uniform float _RimPower;\n"                                                                           \
    "void Light(vec3 n, vec3 v, out vec3 scale, out vec3 added) {\n"                                       \
    "    vec3 l = -uLightDir;\n"                                                                           \
    "    float diffuse = max(dot(n, l), 0.0);\n"                                                           \
    "    scale = mix(uAmbientGround.rgb, uAmbientSky.rgb, n.y * 0.5 + 0.5) + uLightColor.rgb * diffuse;\n" \
    "    float s = max(dot(n, normalize(l + v)), 0.0);\n"                                                  \
    "    s *= s; s *= s; s *= s; s *= s; s *= s;\n" /* the 32nd power by squaring, without exp and log */  \
    "    added = uLightColor.rgb * (s * 0.3 * diffuse) + _EmissionColor.rgb +\n"                           \
    "            _RimColor.rgb * _RimColor.a * pow(1.0 - max(dot(n, v), 0.0), _RimPower);\n"               \
    "}\n"

// Fragment inputs of the shaders that tint a colour by the material's colour.
#define ZEDAVAVO_TINTED_INPUTS       \
    "precision highp float;\n"       \
    "flat in vec4 vMaterialColor;\n" \
    "in vec2 vUv;\n"                 \
    "in vec4 vColor;\n"              \
    "out vec4 fragColor;\n"

// The main texture, in the textured variant of a program only: a sample costs a software rasteriser dearly,
// and most materials have none (they read white).
#define ZEDAVAVO_MAIN_TEXTURE                                       \
    "#ifdef TEXTURED\n"                                             \
    "uniform sampler2D _MainTex;\n"                                 \
    "vec4 MainTexture(vec2 uv) { return texture(_MainTex, uv); }\n" \
    "#else\n"                                                       \
    "vec4 MainTexture(vec2 uv) { return vec4(1.0); }\n"             \
    "#endif\n"

// The normal matrix: the cofactors of the model's 3×3 part, the inverse transpose up to a positive factor
// (normals are normalised per fragment), at the cost of three cross products instead of an inverse.
#define ZEDAVAVO_NORMAL_MATRIX                                                      \
    "mat3 NormalMatrix(mat3 m) {\n"                                                 \
    "    mat3 c = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));\n" \
    "    return dot(m[0], c[0]) < 0.0 ? -c : c;\n"                                  \
    "}\n"

// Value noise in object space, and the dissolve cut with its glowing edge. Only the dissolving variant of a
// program (compiled with DISSOLVE defined) has it: a software rasteriser runs both sides of a branch, and a
// shader that may discard loses the depth test before shading, so the others return no glow.
#define ZEDAVAVO_DISSOLVE                                                                            \
    "#ifdef DISSOLVE\n"                                                                              \
    "uniform float _DissolveAmount;\n"                                                               \
    "uniform vec4 _DissolveEdgeColor;\n"                                                             \
    "uniform float _DissolveEdgeWidth;\n"                                                            \
    "uniform float _DissolveScale;\n"                                                                \
    "float Hash(vec3 p) {\n"                                                                         \
    "    p = fract(p * 0.3183099 + 0.1);\n"                                                          \
    "    p *= 17.0;\n"                                                                               \
    "    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));\n"                                       \
    "}\n"                                                                                            \
    "float Noise(vec3 x) {\n"                                                                        \
    "    vec3 i = floor(x);\n"                                                                       \
    "    vec3 f = fract(x);\n"                                                                       \
    "    f = f * f * (3.0 - 2.0 * f);\n"                                                             \
    "    return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x),\n"                               \
    "                   mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),\n"         \
    "               mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x),\n"               \
    "                   mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y), f.z);\n"   \
    "}\n" /* 0 keeps every fragment, 1 removes every one: the noise stays strictly inside (0, 1). */ \
    "vec3 Dissolve(vec3 objectPos) {\n"                                                              \
    "    vec3 p = objectPos * _DissolveScale;\n"                                                     \
    "    float n = 0.65 * Noise(p) + 0.35 * Noise(p * 2.03 + 7.1);\n"                                \
    "    n = clamp((n - 0.2) / 0.6, 0.005, 0.995);\n"                                                \
    "    float d = n - _DissolveAmount;\n"                                                           \
    "    if (d < 0.0) discard;\n"                                                                    \
    "    float edge = 1.0 - smoothstep(0.0, max(_DissolveEdgeWidth, 1e-3), d);\n"                    \
    "    return _DissolveEdgeColor.rgb * edge * 4.0;\n"                                              \
    "}\n"                                                                                            \
    "#else\n"                                                                                        \
    "vec3 Dissolve(vec3 objectPos) { return vec3(0.0); }\n"                                          \
    "#endif\n"

const char* kSurfaceVertex = ZEDAVAVO_VERTEX_INPUTS ZEDAVAVO_NORMAL_MATRIX
    "out vec3 vWorldPos;\n"
    "out vec3 vNormal;\n"
    "out vec3 vObjectPos;\n"
    "out vec2 vUv;\n"
    "out vec4 vColor;\n"
    "#ifdef VERTEX_LIT\n" ZEDAVAVO_FOG ZEDAVAVO_LIGHTING
    "out vec3 vLightScale;\n"
    "out vec3 vLightAdded;\n"
    "out float vFog;\n"
    "#endif\n"
    "void main() {\n"
    "    vec4 world = aModel * vec4(aPosition, 1.0);\n"
    "    vWorldPos = world.xyz;\n"
    "    vNormal = NormalMatrix(mat3(aModel)) * aNormal;\n"
    "    vObjectPos = aPosition;\n"
    "    vUv = aUv;\n"
    "    vColor = aColor;\n"
    "    vMaterialColor = aMaterialColor;\n"
    "#ifdef VERTEX_LIT\n"
    "    Light(normalize(vNormal), normalize(uCameraPos - vWorldPos), vLightScale, vLightAdded);\n"
    "    vFog = FogFactor(vWorldPos);\n"
    "#endif\n"
    "    gl_Position = uProjection * uView * world;\n"
    "}\n";

// The surface shader of skinned meshes: each vertex blends up to four bone matrices (mesh space → the
// renderer's space) before the model matrix. The dissolve noise reads the unskinned position, so the pattern
// stays on the body as it moves.
const char* kSkinnedSurfaceVertex = ZEDAVAVO_VERTEX_INPUTS ZEDAVAVO_NORMAL_MATRIX
    "layout(location = 8) in vec4 aBones;\n"
    "layout(location = 9) in vec4 aWeights;\n"
    "uniform mat4 uBones[32];\n"
    "out vec3 vWorldPos;\n"
    "out vec3 vNormal;\n"
    "out vec3 vObjectPos;\n"
    "out vec2 vUv;\n"
    "out vec4 vColor;\n"
    "void main() {\n"
    "    mat4 skin = uBones[int(aBones.x)] * aWeights.x + uBones[int(aBones.y)] * aWeights.y +\n"
    "                uBones[int(aBones.z)] * aWeights.z + uBones[int(aBones.w)] * aWeights.w;\n"
    "    mat4 model = aModel * skin;\n"
    "    vec4 world = model * vec4(aPosition, 1.0);\n"
    "    vWorldPos = world.xyz;\n"
    "    vNormal = NormalMatrix(mat3(model)) * aNormal;\n"
    "    vObjectPos = aPosition;\n"
    "    vUv = aUv;\n"
    "    vColor = aColor;\n"
    "    vMaterialColor = aMaterialColor;\n"
    "    gl_Position = uProjection * uView * world;\n"
    "}\n";

const char* kStandardFragment = ZEDAVAVO_FRAGMENT_COMMON ZEDAVAVO_DISSOLVE ZEDAVAVO_MAIN_TEXTURE
    "flat in vec4 vMaterialColor;\n"
    "in vec3 vObjectPos;\n"
    "in vec2 vUv;\n"
    "in vec4 vColor;\n"
    "#ifdef VERTEX_LIT\n"
    "in vec3 vLightScale;\n"
    "in vec3 vLightAdded;\n"
    "in float vFog;\n"
    "#else\n" ZEDAVAVO_LIGHTING
    "in vec3 vWorldPos;\n"
    "in vec3 vNormal;\n"
    "#endif\n"
    "void main() {\n"
    "    vec3 glow = Dissolve(vObjectPos);\n"
    "    vec4 albedo = vMaterialColor * MainTexture(vUv) * vColor;\n"
    "#ifdef VERTEX_LIT\n"
    "    vec3 scale = vLightScale, added = vLightAdded;\n"
    "    float fog = vFog;\n"
    "#else\n"
    "    vec3 n = normalize(vNormal);\n"
    "    if (!gl_FrontFacing) n = -n;\n"
    "    vec3 scale, added;\n"
    "    Light(n, normalize(uCameraPos - vWorldPos), scale, added);\n"
    "    float fog = FogFactor(vWorldPos);\n"
    "#endif\n"
    "    vec3 c = mix(albedo.rgb * scale + added, uFogColor.rgb, fog);\n"
    "    fragColor = vec4(c + glow, albedo.a);\n"
    "}\n";

const char* kUnlitFragment = ZEDAVAVO_TINTED_INPUTS ZEDAVAVO_MAIN_TEXTURE
    "void main() { fragColor = vMaterialColor * MainTexture(vUv) * vColor; }\n";

const char* kNeonFragment = ZEDAVAVO_FRAGMENT_COMMON ZEDAVAVO_DISSOLVE
    "flat in vec4 vMaterialColor;\n"
    "uniform float _EmissionStrength;\n"
    "in vec3 vWorldPos;\n"
    "in vec3 vObjectPos;\n"
    "in vec4 vColor;\n"
    "void main() {\n"
    "    vec3 glow = Dissolve(vObjectPos);\n"
    "    vec3 c = vMaterialColor.rgb * vColor.rgb * _EmissionStrength;\n"
    "    c = mix(c, uFogColor.rgb, 0.5 * FogFactor(vWorldPos));\n"
    "    fragColor = vec4(c + glow, vMaterialColor.a);\n"
    "}\n";

// Particles: uv is the corner's offset across and along the particle; normal is the axis a streak lies
// along (zero for a round billboard, which lies along the view's up and faces the view).
const char* kParticleVertex = ZEDAVAVO_VERTEX_INPUTS
    "out vec2 vUv;\n"
    "out vec4 vColor;\n"
    "void main() {\n"
    "    vec4 viewPos = uView * (aModel * vec4(aPosition, 1.0));\n"
    "    vec3 axis = (uView * (aModel * vec4(aNormal, 0.0))).xyz;\n"
    "    vec3 along = vec3(0.0, 1.0, 0.0), across = vec3(1.0, 0.0, 0.0);\n"
    "    if (length(axis) > 1e-5) {\n"
    "        along = normalize(axis);\n"
    "        vec3 side = cross(along, viewPos.xyz);\n"  // across the streak and the eye's ray: faces the eye
    "        if (length(side) > 1e-5) across = normalize(side);\n"
    "    }\n"
    "    viewPos.xyz += across * aUv.x + along * aUv.y;\n"
    "    vUv = sign(aUv) * 0.5 + 0.5;\n"
    "    vColor = aColor;\n"
    "    vMaterialColor = aMaterialColor;\n"
    "    gl_Position = uProjection * viewPos;\n"
    "}\n";

const char* kParticleFragment = ZEDAVAVO_TINTED_INPUTS
    "void main() {\n"
    "    float r = length(vUv * 2.0 - 1.0);\n"
    "    vec4 c = vMaterialColor * vColor;\n"
    "    fragColor = vec4(c.rgb, c.a * (1.0 - smoothstep(0.2, 1.0, r)));\n"
    "}\n";

// Trails: normal is the ribbon's direction, uv.y the signed half width across the view.
const char* kTrailVertex = ZEDAVAVO_VERTEX_INPUTS
    "out vec2 vUv;\n"
    "out vec4 vColor;\n"
    "void main() {\n"
    "    vec3 world = (aModel * vec4(aPosition, 1.0)).xyz;\n"
    "    vec3 along = normalize(mat3(aModel) * aNormal);\n"
    "    vec3 side = cross(along, normalize(uCameraPos - world));\n"
    "    side = length(side) < 1e-4 ? vec3(1.0, 0.0, 0.0) : normalize(side);\n"
    "    world += side * aUv.y;\n"
    "    vUv = vec2(aUv.x, sign(aUv.y));\n"
    "    vColor = aColor;\n"
    "    vMaterialColor = aMaterialColor;\n"
    "    gl_Position = uProjection * uView * vec4(world, 1.0);\n"
    "}\n";

const char* kTrailFragment = ZEDAVAVO_TINTED_INPUTS
    "void main() {\n"
    "    vec4 c = vMaterialColor * vColor;\n"
    "    fragColor = vec4(c.rgb, c.a * (1.0 - vUv.y * vUv.y));\n"
    "}\n";

// One triangle covering the screen at a depth in clip space: 0 for the post-processing passes, 1 (the far
// plane, behind everything drawn) for the background.
#define ZEDAVAVO_FULL_SCREEN_VERTEX(depth)                                        \
    "out vec2 vUv;\n"                                                             \
    "void main() {\n"                                                             \
    "    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));\n" \
    "    vUv = p;\n"                                                              \
    "    gl_Position = vec4(p * 2.0 - 1.0, " depth                                \
    ", 1.0);\n"                                                                   \
    "}\n"

const char* kFullScreenVertex = ZEDAVAVO_FULL_SCREEN_VERTEX("0.0");
const char* kBackgroundVertex = ZEDAVAVO_FULL_SCREEN_VERTEX("1.0");

// vUv.y is 0 at the bottom of the viewport, so uBottom shows there and uTop at the upper edge.
const char* kGradientFragment =
    "precision highp float;\n"
    "uniform vec4 uTop;\n"
    "uniform vec4 uBottom;\n"
    "in vec2 vUv;\n"
    "out vec4 fragColor;\n"
    "void main() { fragColor = mix(uBottom, uTop, clamp(vUv.y, 0.0, 1.0)); }\n";

// Four bilinear taps around the pixel (a 4×4 box of the source), keeping only what exceeds the threshold.
const char* kBrightFragment =
    "precision highp float;\n"
    "uniform sampler2D uSource;\n"
    "uniform vec2 uTexel;\n"
    "uniform float uThreshold;\n"
    "in vec2 vUv;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "    vec3 c = 0.25 * (texture(uSource, vUv + uTexel * vec2(-1, -1)).rgb +\n"
    "                     texture(uSource, vUv + uTexel * vec2(1, -1)).rgb +\n"
    "                     texture(uSource, vUv + uTexel * vec2(-1, 1)).rgb +\n"
    "                     texture(uSource, vUv + uTexel * vec2(1, 1)).rgb);\n"
    "    float b = max(c.r, max(c.g, c.b));\n"
    "    fragColor = vec4(c * (max(b - uThreshold, 0.0) / max(b, 1e-4)), 1.0);\n"
    "}\n";

const char* kBlurFragment =
    "precision highp float;\n"
    "uniform sampler2D uSource;\n"
    "uniform vec2 uStep;\n"
    "in vec2 vUv;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "    vec3 c = texture(uSource, vUv).rgb * 0.227;\n"
    "    c += (texture(uSource, vUv + uStep * 1.385).rgb + texture(uSource, vUv - uStep * 1.385).rgb) * "
    "0.316;\n"
    "    c += (texture(uSource, vUv + uStep * 3.231).rgb + texture(uSource, vUv - uStep * 3.231).rgb) * "
    "0.070;\n"
    "    fragColor = vec4(c, 1.0);\n"
    "}\n";

const char* kCompositeFragment =
    "precision highp float;\n"
    "uniform sampler2D uScene;\n"
    "uniform sampler2D uBloom;\n"
    "uniform float uBloomIntensity;\n"
    "in vec2 vUv;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "    vec3 scene = texelFetch(uScene, ivec2(gl_FragCoord.xy), 0).rgb;\n"
    "    vec3 c = scene + texture(uBloom, vUv).rgb * uBloomIntensity;\n"
    "    fragColor = vec4(c, 1.0);\n"
    "}\n";

// The composed picture filtered up to the drawable, still in its own range until written.
const char* kUpscaleFragment =
    "precision highp float;\n"
    "uniform sampler2D uSource;\n"
    "in vec2 vUv;\n"
    "out vec4 fragColor;\n"
    "void main() { fragColor = vec4(texture(uSource, vUv).rgb, 1.0); }\n";

}  // namespace

// The returned pointers refer to string literals, so they stay valid for the whole run and are
// never freed. The switch has no default label, which lets a compiler warn about a kind that is
// not handled.
ShaderSource MaterialShader(ShaderKind kind) {
    switch (kind) {
        case ShaderKind::Standard:
            return {kSurfaceVertex, kStandardFragment};
        case ShaderKind::Neon:
            return {kSurfaceVertex, kNeonFragment};
        case ShaderKind::Particle:
            return {kParticleVertex, kParticleFragment};
        case ShaderKind::Trail:
            return {kTrailVertex, kTrailFragment};
        // Count is the number of kinds, not a material. It shares the fallback below the switch,
        // so even an unexpected value yields a usable pair.
        case ShaderKind::Unlit:
        case ShaderKind::Count:
            break;
    }
    return {kSurfaceVertex, kUnlitFragment};
}

// The skinned vertex stage writes the same outputs as kSurfaceVertex, which is why the fragment
// stages fit unchanged; keep the two in step. Bone indices must stay within 0 to 31, the size of
// uBones, and the four weights should sum to 1, or the mesh is scaled along with its bones.
ShaderSource SkinnedMaterialShader(ShaderKind kind) {
    return {kSkinnedSurfaceVertex, kind == ShaderKind::Neon ? kNeonFragment : kStandardFragment};
}

ShaderSource GradientPass() {
    return {kBackgroundVertex, kGradientFragment};
}
ShaderSource BrightPass() {
    return {kFullScreenVertex, kBrightFragment};
}
ShaderSource BlurPass() {
    return {kFullScreenVertex, kBlurFragment};
}
ShaderSource CompositePass() {
    return {kFullScreenVertex, kCompositeFragment};
}
ShaderSource UpscalePass() {
    return {kFullScreenVertex, kUpscaleFragment};
}

}  // namespace engine::gl
