// Pixels at chosen points of frames drawn offscreen (SDL's offscreen driver, Mesa's software GLES).

#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlDevice.h"

namespace {

using engine::Camera;
using engine::Color;
using engine::Material;
using engine::MeshRenderer;
using engine::PixelImage;
using engine::ShaderKind;

// Red and green are zero here, so a drawn object shows up clearly in those channels.
constexpr Color kBackground{0.0f, 0.0f, 1.0f, 1.0f};

class Offscreen : public testing::Test {
  protected:
    void SetUp() override {
        engine::RenderSettings::current() = {};
        engine::RenderSettings::current().bloom = false;
        engine::RenderSettings::current().fog = false;
        ASSERT_TRUE(headless.rendering()) << "no offscreen GLES context (SDL_VIDEODRIVER=offscreen?)";
        camera = &headless.scene().CreateGameObject("camera").AddComponent<engine::Camera>();
        camera->backgroundColor = kBackground;
    }
    void TearDown() override { engine::RenderSettings::current() = {}; }

    MeshRenderer& Add(std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<Material> material,
                      engine::Vector3 at) {
        auto& object = headless.scene().CreateGameObject("object");
        object.transform().SetPosition(at);
        return object.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    }
    PixelImage Frame() {
        headless.RunFrame();
        std::optional<PixelImage> image = headless.graphics().Capture();
        EXPECT_TRUE(image.has_value());
        return image.value_or(PixelImage{});
    }
    // A neon box, bright enough to bloom, in the middle of the frame.
    void AddGlowingBox(float size = 0.3f) {
        const auto neon = std::make_shared<Material>(ShaderKind::Neon);
        neon->SetColor({1, 0.2f, 0.8f, 1});
        neon->SetFloat("_EmissionStrength", 3.0f);
        Add(engine::MeshBuilder::Box({size, size, size}), neon, {0, 0, 5});
    }
    static bool Near(const Color& a, const Color& b, float tolerance = 0.02f) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }
    static std::shared_ptr<Material> Solid(const Color& c, ShaderKind shader = ShaderKind::Unlit) {
        auto m = std::make_shared<Material>(shader);
        m->SetColor(c);
        return m;
    }

    engine::HeadlessPlatform headless{{.width = 90, .height = 160, .render = true}};
    Camera* camera = nullptr;
};

TEST_F(Offscreen, DissolveZeroCoversTheCentreAndDissolveOneShowsTheBackground) {
    auto& sphere =
        Add(engine::MeshBuilder::Sphere(1.0f), Solid({1, 0.2f, 0.2f}, ShaderKind::Standard), {0, 0, 4});
    // No dissolve amount has been set yet, and a missing float reads as zero, so the sphere is
    // whole. Lighting changes its exact colour, hence the check that red exceeds blue instead of a
    // match.
    const Color covered = Frame().GetPixel(45, 80);
    EXPECT_FALSE(Near(covered, kBackground)) << covered.r << " " << covered.g << " " << covered.b;
    EXPECT_GT(covered.r, covered.b);

    // This changes only the sphere's own material copy; the next frame picks it up. Several points
    // are sampled because a partly dissolved surface could have a hole at just one of them.
    sphere.material().SetFloat("_DissolveAmount", 1.0f);
    const PixelImage gone = Frame();
    for (const auto& [x, y] : {std::pair{45, 80}, std::pair{40, 75}, std::pair{50, 88}})
        EXPECT_TRUE(Near(gone.GetPixel(x, y), kBackground)) << x << "," << y;
}

// The gradient is drawn after the opaque surfaces, where they left the far depth, and under transparent ones.
TEST_F(Offscreen, TheGradientFillsWhatOpaqueSurfacesLeaveAndTransparentOnesBlendOverIt) {
    camera->clearMode = engine::CameraClear::Gradient;
    camera->gradientTop = {1, 0, 0, 1};
    camera->gradientBottom = {0, 1, 0, 1};
    Add(engine::MeshBuilder::Box({1, 1, 1}), Solid({0, 0, 1}), {0, 0, 5});
    auto glass = Solid({1, 1, 1, 0.5f});
    glass->blendMode = engine::BlendMode::Alpha;
    Add(engine::MeshBuilder::Box({0.6f, 0.6f, 0.6f}), glass, {-0.8f, -1.5f, 5});
    const PixelImage image = Frame();
    EXPECT_TRUE(Near(image.GetPixel(45, 80), {0, 0, 1}));
    EXPECT_TRUE(Near(image.GetPixel(45, 0), {1, 0, 0}, 0.05f));
    EXPECT_TRUE(Near(image.GetPixel(80, 159), {0, 1, 0}, 0.05f));
    const Color blended = image.GetPixel(23, 121);
    EXPECT_GT(blended.b, 0.4f) << blended.r << " " << blended.g << " "
                               << blended.b;  // white over the gradient
    EXPECT_GT(blended.g, 0.6f);
}

// The device makes a material program for its first draw, or one a frame from the second frame on before
// any draw needs it: the sphere shows first after that many frames of an empty scene.
class OffscreenAfterFrames : public Offscreen, public testing::WithParamInterface<int> {};

TEST_P(OffscreenAfterFrames, HalfDissolvedSurfacesShowHolesAndAGlowingEdge) {
    auto& sphere =
        Add(engine::MeshBuilder::Sphere(1.0f), Solid({0.3f, 0.3f, 0.3f}, ShaderKind::Standard), {0, 0, 3});
    sphere.material().SetFloat("_DissolveAmount", 0.5f);
    sphere.material().SetColor("_DissolveEdgeColor", {1, 0.5f, 0, 1});
    sphere.gameObject().SetActive(false);
    headless.RunFrames(GetParam());
    sphere.gameObject().SetActive(true);
    const PixelImage image = Frame();
    int holes = 0, edge = 0;
    for (int y = 60; y < 100; ++y) {
        for (int x = 25; x < 65; ++x) {
            const Color c = image.GetPixel(x, y);
            if (Near(c, kBackground)) ++holes;
            if (c.r > 0.9f && c.b < 0.2f) ++edge;
        }
    }
    EXPECT_GT(holes, 100);
    EXPECT_GT(edge, 20);
}

INSTANTIATE_TEST_SUITE_P(MadeForTheFirstDrawOrBefore, OffscreenAfterFrames, testing::Values(0, 30));

TEST_F(Offscreen, AnInstanceChangeDoesNotLeakIntoAnotherRendererOfTheSharedMaterial) {
    const auto shared = Solid({1, 0, 0});
    const auto cube = engine::MeshBuilder::Box({1, 1, 1});
    auto& left = Add(cube, shared, {-1, 0, 5});
    Add(cube, shared, {1, 0, 5});
    left.material().SetColor({0, 1, 0, 1});
    const PixelImage image = Frame();
    EXPECT_EQ(headless.device().drawCalls(), 1);  // one batch, the colour given per instance
    EXPECT_TRUE(Near(image.GetPixel(25, 80), {0, 1, 0}));
    EXPECT_TRUE(Near(image.GetPixel(65, 80), {1, 0, 0}));
}

TEST_F(Offscreen, InstancedAndSeparateDrawsGiveTheSamePixels) {
    const auto material = Solid({0.8f, 0.5f, 0.2f}, ShaderKind::Standard);
    const auto cube = engine::MeshBuilder::Box({0.5f, 0.5f, 0.5f});
    // Lays out 4 columns by 6 rows at depths 6 to 8. For i = 7 the position is x = 3 - 1.5 = 1.5,
    // y = 1 - 2.5 = -1.5, z = 6 + 1 = 7. Varying the depth makes the sort order matter.
    for (int i = 0; i < 24; ++i)
        Add(cube, material,
            {static_cast<float>(i % 4) - 1.5f, static_cast<float>(i / 4) - 2.5f, 6.0f + (i % 3)});
    const PixelImage instanced = Frame();
    EXPECT_EQ(headless.device().drawCalls(), 1);
    // Only the batching changes between the two frames, so the images must match byte for byte
    // while the draw calls go from 1 to 24.
    headless.graphics().SetInstancing(false);
    const PixelImage separate = Frame();
    EXPECT_EQ(headless.device().drawCalls(), 24);
    ASSERT_EQ(instanced.rgba.size(), separate.rgba.size());
    EXPECT_TRUE(instanced.rgba == separate.rgba);
    // Two empty frames would also be equal; counting the pixels that differ from the background
    // proves that the cubes were drawn.
    int covered = 0;
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 90; ++x) covered += Near(instanced.GetPixel(x, y), kBackground) ? 0 : 1;
    EXPECT_GT(covered, 1000);
}

// Inside a lit, fogged tube as the game's camera sees its wall: light at the vertices of rows a tenth of the
// radius long gives the per-pixel picture, and a single row (a triangle the length of the tube) does not.
TEST_F(Offscreen, AWallLitAtItsVerticesLooksLitPerPixelWhereItsRowsAreShort) {
    engine::RenderSettings::current().fog = true;
    engine::RenderSettings::current().fogStart = 2.0f;
    engine::RenderSettings::current().fogEnd = 40.0f;
    const auto wall = Solid({0.3f, 0.2f, 0.6f}, ShaderKind::Standard);
    wall->SetColor("_RimColor", {0.5f, 0.35f, 1.0f, 0.4f});
    auto& tube = Add(engine::MeshBuilder::Tube(3.0f, 3.2f, 60.0f, 360.0f, 48, 200), wall, {0, 0, 29});
    camera->transform().SetPosition({0.0f, 1.0f, 0.0f});
    const PixelImage perPixel = Frame();
    wall->lightPerVertex = true;
    const PixelImage perVertex = Frame();
    tube.mesh = engine::MeshBuilder::Tube(3.0f, 3.2f, 60.0f, 360.0f, 48, 1);
    const PixelImage oneRow = Frame();
    ASSERT_EQ(perPixel.rgba.size(), perVertex.rgba.size());
    ASSERT_EQ(perPixel.rgba.size(), oneRow.rgba.size());
    int differing = 0, differingOneRow = 0, background = 0;
    for (int y = 0; y < 160; ++y) {
        for (int x = 0; x < 90; ++x) {
            differing += Near(perPixel.GetPixel(x, y), perVertex.GetPixel(x, y), 0.03f) ? 0 : 1;
            differingOneRow += Near(perPixel.GetPixel(x, y), oneRow.GetPixel(x, y), 0.03f) ? 0 : 1;
            background += Near(perPixel.GetPixel(x, y), kBackground) ? 1 : 0;
        }
    }
    EXPECT_LT(background, 400);  // the wall fills all of the view but the far opening
    EXPECT_EQ(differing, 0);
    EXPECT_GT(differingOneRow, 500);
}

TEST_F(Offscreen, AScreenshotHasTheWindowsSizeWithItsTopRowFirst) {
    // A red bar across the upper part of the view.
    Add(engine::MeshBuilder::Quad(10.0f, 1.0f), Solid({1, 0, 0}), {0, 2.5f, 5});
    // OpenGL reads pixels back starting with the bottom row, so the capture has to be flipped for
    // row 0 to be the top. The bar near the top and background near the bottom would swap places
    // otherwise.
    const PixelImage image = Frame();
    ASSERT_EQ(image.width, 90);
    ASSERT_EQ(image.height, 160);
    EXPECT_TRUE(Near(image.GetPixel(45, 12), {1, 0, 0}));
    EXPECT_TRUE(Near(image.GetPixel(45, 135), kBackground));

    const std::filesystem::path path = std::filesystem::temp_directory_path() / "zedavavo-offscreen-test.png";
    ASSERT_TRUE(headless.graphics().SaveScreenshot(path.string()));
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb_image return four bytes per pixel whatever the file holds, so the
    // index below is (row × 90 + column) × 4. For row 12, column 45 that is 1125 × 4 = 4500, the
    // red byte.
    unsigned char* png = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(w, 90);
    EXPECT_EQ(h, 160);
    EXPECT_GT(png[(12 * 90 + 45) * 4], 240);  // red in the file's top part too
    EXPECT_LT(png[(135 * 90 + 45) * 4], 15);
    stbi_image_free(png);
    std::filesystem::remove(path);
}

TEST_F(Offscreen, BloomSpreadsEmissiveLightAroundANeonObject) {
    AddGlowingBox();
    const Color plain = Frame().GetPixel(45, 70);
    engine::RenderSettings::current().bloom = true;
    const Color glowing = Frame().GetPixel(45, 70);  // beside the box, not on it
    EXPECT_TRUE(Near(plain, kBackground));
    EXPECT_GT(glowing.r, plain.r + 0.05f);
}

TEST_F(Offscreen, BloomStillGlowsAtAReducedRenderScale) {
    AddGlowingBox(1.0f);
    engine::RenderSettings::current().bloom = true;
    engine::RenderSettings::current().renderScale = 0.5f;
    const PixelImage half = Frame();
    const Color beside = half.GetPixel(45, 57), further = half.GetPixel(45, 33);  // above the box
    EXPECT_GT(beside.r, kBackground.r + 0.1f);
    EXPECT_GT(beside.r, further.r + 0.05f) << "fading away from the box";
}

TEST_F(Offscreen, AReducedRenderScaleStillFillsTheWholeFrameScaledUp) {
    Add(engine::MeshBuilder::Quad(10.0f, 1.0f), Solid({1, 0, 0}), {0, 2.5f, 5});
    const PixelImage full = Frame();
    // The scene is now drawn at half size in each direction, but the captured image keeps the
    // window's size. Scaling up softens edges, hence the wider tolerance of 0.1.
    engine::RenderSettings::current().renderScale = 0.5f;
    const PixelImage half = Frame();
    ASSERT_EQ(half.width, 90);
    ASSERT_EQ(half.height, 160);
    // The same picture at the frame's size: the bar at the top, the background below and at the corners.
    for (const auto& [x, y] : {std::pair{45, 12}, std::pair{45, 135}, std::pair{2, 2}, std::pair{87, 157}})
        EXPECT_TRUE(Near(half.GetPixel(x, y), full.GetPixel(x, y), 0.1f)) << x << "," << y;
    // One hundredth of 90 is less than a pixel, which is why a lower limit is needed.
    engine::RenderSettings::current().renderScale = 0.01f;  // clamped, never an empty target
    EXPECT_TRUE(Near(Frame().GetPixel(45, 135), kBackground, 0.1f));
}

// The 2D recipe: a screen-space orthographic camera on its own layer, drawing a quad batch in pixels from the
// bottom-left corner (the same frame as touch positions) over the 3D view.
TEST_F(Offscreen, AScreenSpaceCameraDrawsPixelQuadsOverTheWorldOnItsOwnLayer) {
    Add(engine::MeshBuilder::Box({50, 50, 1}), Solid({0, 1, 0}), {0, 0, 10});  // the world: green everywhere
    auto& uiCamera = headless.scene().CreateGameObject("ui").AddComponent<engine::Camera>();
    uiCamera.orthographic = true;
    // Half the height is 80, and the 90:160 aspect makes half the width 45. With the camera at
    // (45, 80) the view covers x from 0 to 90 and y from 0 to 160, so one world unit is one pixel.
    uiCamera.orthographicSize = 80.0f;  // half the height in pixels
    uiCamera.transform().SetPosition({45.0f, 80.0f, -1.0f});
    // The camera is at z = -1 and the quads at z = 0, one unit ahead and between the clip planes.
    uiCamera.nearClipPlane = 0.0f;
    uiCamera.farClipPlane = 10.0f;
    // Clearing depth only keeps the world's colours on screen while stopping its depth from hiding
    // the quads. The higher camera depth makes this camera draw after the main one.
    uiCamera.clearMode = engine::CameraClear::DepthOnly;
    uiCamera.depth = 1;
    // Layer 5 is bit 5. The main camera gets the opposite mask, or it would draw the quads as
    // world objects too.
    uiCamera.cullingMask = 1u << 5;
    Camera::main(headless.scene())->cullingMask = ~(1u << 5);

    // One mesh holding two 10×10 quads: white at (10..20, 140..150), half-transparent red at
    // (60..70, 10..20).
    auto batch = std::make_shared<engine::Mesh>("ui");
    for (const auto& [x, y, c] :
         {std::tuple{10.0f, 140.0f, Color(1, 1, 1, 1)}, std::tuple{60.0f, 10.0f, Color(1, 0, 0, 0.5f)}}) {
        // Taken before the corners are added, so indices point at this quad's own vertices: the
        // second quad has base 4 and triangles 4, 5, 6 and 4, 6, 7.
        const auto base = static_cast<std::uint32_t>(batch->positions.size());
        for (const engine::Vector2 corner : {engine::Vector2{0, 0}, {0, 10}, {10, 10}, {10, 0}}) {
            batch->positions.push_back({x + corner.x, y + corner.y, 0.0f});
            batch->uvs.push_back(corner / 10.0f);
            // Both quads share one material, so the colour and transparency that set them apart
            // travel with the vertices.
            batch->colors.push_back(c);
        }
        batch->indices.insert(batch->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // The vertex data was filled by hand, so the bounds used for culling must be brought up to
    // date.
    batch->RecalculateBounds();
    auto uiMaterial = Solid({1, 1, 1});
    uiMaterial->blendMode = engine::BlendMode::Alpha;
    uiMaterial->cullBackFaces = false;
    auto& quads = headless.scene().CreateGameObject("canvas").AddComponent<MeshRenderer>(batch, uiMaterial);
    quads.layer = 5;

    const PixelImage image = Frame();
    // The quads are placed with y counted upwards, while image rows count downwards, so y = 145 is
    // found in row 160 - 145 = 15.
    EXPECT_TRUE(Near(image.GetPixel(15, 160 - 145), {1, 1, 1}));
    EXPECT_TRUE(Near(image.GetPixel(65, 160 - 15), {0.5f, 0.5f, 0}));  // red at half over green
    EXPECT_TRUE(Near(image.GetPixel(45, 80), {0, 1, 0}));
}

TEST_F(Offscreen, ATexturedQuadShowsItsImageUprightAndUnmirrored) {
    PixelImage image(2, 2);
    image.SetPixel(0, 0, {1, 0, 0});  // top left
    image.SetPixel(1, 0, {0, 1, 0});
    image.SetPixel(0, 1, {1, 1, 0});
    image.SetPixel(1, 1, {1, 1, 1});
    auto texture = std::make_shared<engine::Texture>(image, "checker");
    // Nearest filtering keeps each of the four texels a flat block; linear filtering would blend
    // them at the sampled points.
    texture->linearFilter = false;
    auto material = Solid({1, 1, 1});
    material->SetTexture("_MainTex", texture);
    Add(engine::MeshBuilder::Quad(2.0f, 2.0f), material, {0, 0, 1.5f});
    const PixelImage frame = Frame();
    // The samples lie on either side of the centre (45, 80), one per texel. All four colours
    // differ, so a flip or a mirror image would make some check fail.
    EXPECT_TRUE(Near(frame.GetPixel(30, 65), {1, 0, 0}));
    EXPECT_TRUE(Near(frame.GetPixel(60, 65), {0, 1, 0}));
    EXPECT_TRUE(Near(frame.GetPixel(30, 95), {1, 1, 0}));
    EXPECT_TRUE(Near(frame.GetPixel(60, 95), {1, 1, 1}));
}

TEST_F(Offscreen, AStretchedParticleLiesAlongItsFlightAndABillboardStaysRound) {
    // One white particle 4 m ahead flying sideways at 10 m/s: a streak reaches 1 m behind it.
    auto& emitter = headless.scene().CreateGameObject("sparks");
    emitter.transform().SetPosition({0, 0, 4});
    emitter.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), engine::Vector3{0, 1, 0}));
    auto& particles = emitter.AddComponent<engine::ParticleSystem>();
    particles.Stop();
    particles.main.simulationSpace = engine::SimulationSpace::World;
    particles.main.startSpeed = 10.0f;
    particles.main.startSize = 0.2f;
    particles.shape.radius = 0.0f;
    particles.shape.angle = 0.0f;
    auto material = Solid({1, 1, 1}, ShaderKind::Particle);
    particles.SetSharedMaterial(material);
    // Lit pixels along the row and down the column through the middle of what is drawn.
    const auto extent = [&] {
        particles.Clear();
        particles.Emit(1);
        const PixelImage image = Frame();
        int left = 90, right = -1;
        for (int x = 0; x < 90; ++x) {
            if (!Near(image.GetPixel(x, 80), kBackground, 0.1f)) left = std::min(left, x), right = x;
        }
        int down = 0;
        for (int y = 0; y < 160; ++y) down += !Near(image.GetPixel((left + right) / 2, y), kBackground, 0.1f);
        return std::pair{right - left + 1, down};
    };
    const auto [roundAcross, roundDown] = extent();
    EXPECT_NEAR(roundAcross, roundDown, 2);
    EXPECT_GT(roundAcross, 2);

    particles.renderer.renderMode = engine::ParticleRenderMode::Stretch;
    particles.renderer.velocityScale = 0.1f;
    const auto [streakAcross, streakDown] = extent();
    EXPECT_NEAR(streakDown, roundDown, 2);      // as thick as the billboard
    EXPECT_GT(streakAcross, roundAcross + 25);  // 1 m at 4 m is about 35 pixels of this view
}

// The lit sphere of a small scene, drawn in a GLES 3.0 or a desktop GL 3.3 core context.
PixelImage LitSphere(bool desktopGl, std::string& version) {
    engine::RenderSettings::current() = {};
    // A local platform, so its context is gone when the function returns and the two calls do not
    // overlap.
    engine::HeadlessPlatform headless({.width = 64, .height = 64, .render = true, .desktopGl = desktopGl});
    EXPECT_TRUE(headless.rendering());
    if (!headless.rendering()) return {};
    // The cast needs a GL device behind the platform, so it comes after the early return for a
    // context that failed.
    version = static_cast<engine::GlDevice&>(headless.device()).versionText();
    headless.scene().CreateGameObject("camera").AddComponent<Camera>().backgroundColor = kBackground;
    auto lit = std::make_shared<Material>(ShaderKind::Standard);
    lit->SetColor({1, 0, 0, 1});
    auto& sphere = headless.scene().CreateGameObject("sphere");
    sphere.transform().SetPosition({0, 0, 3});
    sphere.AddComponent<MeshRenderer>(engine::MeshBuilder::Sphere(1.0f), lit);
    headless.RunFrame();
    return headless.graphics().Capture().value_or(PixelImage{});
}

// Material programs are made as draws first need them or one a frame in the background: within a few dozen
// frames every variant of every kind is made, and each compiles and links in both kinds of context.
TEST(OffscreenPrograms, EveryMaterialVariantCompilesAndLinksInGlesAndDesktopGl) {
    for (const bool desktopGl : {false, true}) {
        engine::RenderSettings::current() = {};
        engine::LogCapture log;
        engine::HeadlessPlatform headless(
            {.width = 32, .height = 32, .render = true, .desktopGl = desktopGl});
        ASSERT_TRUE(headless.rendering());
        headless.scene().CreateGameObject("camera").AddComponent<Camera>();
        headless.RunFrames(60);
        for (const auto& line : log.lines())
            EXPECT_NE(line.level, engine::LogLevel::Error)
                << (desktopGl ? "GL 3.3: " : "GLES: ") << line.text;
    }
}

TEST(OffscreenDesktopGl, TheSameShadersInAGl33CoreContextGiveTheSamePixels) {
    std::string gles, desktop;
    const PixelImage a = LitSphere(false, gles);
    const PixelImage b = LitSphere(true, desktop);
    // The version strings confirm that two different kinds of context were really used; comparing
    // a context with itself would prove nothing.
    EXPECT_NE(gles.find("OpenGL ES"), std::string::npos) << gles;
    EXPECT_EQ(desktop.find("OpenGL ES"), std::string::npos) << desktop;
    ASSERT_EQ(a.rgba.size(), b.rgba.size());
    int differing = 0;
    // Drivers may round differently, so a channel may be off by up to 2 steps before it counts as
    // differing.
    for (std::size_t i = 0; i < a.rgba.size(); ++i) differing += std::abs(a.rgba[i] - b.rgba[i]) > 2 ? 1 : 0;
    EXPECT_EQ(differing, 0);
    const Color centre = b.GetPixel(32, 32);
    EXPECT_GT(centre.r, 2.0f * centre.b);
    EXPECT_EQ(b.GetPixel(1, 1), kBackground);
}

}  // namespace
