// The UI through the real platform pieces: drawn offscreen with GLES, and touched through engine::Input.

#include <gtest/gtest.h>

#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlGlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlUiRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageLoader.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiInput.h"

using engine::Color;
using engine::Image;
using engine::Vector2;

namespace {

const Color kBackground{0.0f, 0.0f, 1.0f, 1.0f};

bool Near(const Color& a, const Color& b, float tolerance = 0.03f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// A 540×960 screen (canvas scale 0.5): canvas point p is screen pixel p / 2 from the centre (270, 480).
class UiOnScreen : public testing::Test {
  protected:
    void SetUp() override {
        engine::RenderSettings::current() = {};
        engine::RenderSettings::current().bloom = false;
        ASSERT_TRUE(headless.rendering()) << "no offscreen GLES context (SDL_VIDEODRIVER=offscreen?)";
        headless.scene().CreateGameObject("camera").AddComponent<engine::Camera>().backgroundColor =
            kBackground;
        renderer = engine::CreateGlUiRenderer(headless.device());
        ASSERT_NE(renderer, nullptr);
        renderer->SetScreen(headless.scene(), [] { return Vector2{540, 960}; });
        render =
            headless.loop().AddPhaseHandler(engine::Phase::Render, *renderer, &engine::UiRenderer::Render);
        canvas = &ui.CreateCanvas("Canvas", {540, 960});
    }
    void TearDown() override { engine::RenderSettings::current() = {}; }
    // Pixel at a screen point (bottom-left origin) of the next frame.
    Color At(const engine::PixelImage& image, int x, int y) { return image.GetPixel(x, 959 - y); }
    engine::PixelImage Frame() {
        headless.RunFrame();
        return headless.graphics().Capture().value_or(engine::PixelImage{});
    }

    engine::HeadlessPlatform headless{{.width = 540, .height = 960, .render = true}};
    engine::UiFactory ui{headless.scene()};
    std::unique_ptr<engine::UiRenderer> renderer;
    engine::ScopedConnection render;
    engine::Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(UiOnScreen, NineSlicesKeepTheirRoundedCornersAtEverySize) {
    const Color red{1, 0, 0, 1};
    // A small and a wide panel: the corner rounding (22 sprite pixels, 11 screen pixels) is the same on both.
    ui.CreateImage("small", canvas->rectTransform(), "panel", red, {-300, 500}, {200, 200});
    ui.CreateImage("wide", canvas->rectTransform(), "panel", red, {0, -300}, {1000, 200});
    const engine::PixelImage image = Frame();
    for (const auto& [left, bottom, width] : {std::tuple{70, 680, 100}, std::tuple{20, 480 - 200, 500}}) {
        EXPECT_TRUE(Near(At(image, left + width / 2, bottom + 50), red)) << left;  // the middle
        EXPECT_TRUE(Near(At(image, left + 1, bottom + 1), kBackground))
            << left;                                                        // outside the rounded corner
        EXPECT_TRUE(Near(At(image, left + 12, bottom + 12), red)) << left;  // inside it
        EXPECT_TRUE(Near(At(image, left + width / 2, bottom + 1), red)) << left;  // a straight edge is sharp
    }
}

TEST_F(UiOnScreen, MarkupColoursTextAndMasksClip) {
    engine::Text& text = ui.CreateText("label", canvas->rectTransform(), "<b><color=lime>M</color>M</b>", 200,
                                       {0, 0}, {600, 240});
    text.SetColor({1, 0, 0, 1});
    Image& mask = ui.CreateImage("mask", canvas->rectTransform(), "", {1, 1, 1, 1}, {0, -600}, {200, 200});
    mask.gameObject().AddComponent<engine::RectMask>();
    ui.CreateImage("inside", mask.rectTransform(), "", {1, 1, 0, 1}, {0, 0}, {800, 100});
    const engine::PixelImage image = Frame();
    // The two block glyphs sit left and right of the centre: lime from the markup, red from the label.
    int lime = 0, red = 0;
    for (int x = 200; x < 340; ++x) {
        const Color c = At(image, x, 480);
        lime += Near(c, {0, 1, 0, 1}, 0.1f);
        red += Near(c, {1, 0, 0, 1}, 0.1f);
    }
    EXPECT_GT(lime, 20);
    EXPECT_GT(red, 20);
    // The yellow bar is 400 pixels wide but shows only inside the 100-pixel mask.
    EXPECT_TRUE(Near(At(image, 270, 180), {1, 1, 0, 1}));
    EXPECT_TRUE(Near(At(image, 270 + 45, 180), {1, 1, 0, 1}));
    EXPECT_TRUE(Near(At(image, 270 + 60, 180), kBackground));
}

// Red over green (top row first), or the other way round.
engine::PixelImage TwoRows(const Color& top, const Color& bottom) {
    engine::PixelImage image(1, 2);
    image.SetPixel(0, 0, top);
    image.SetPixel(0, 1, bottom);
    return image;
}

TEST_F(UiOnScreen, OneTextureServesAMaterialAndAnImageAndGoesWithItsLastOwner) {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    Frame();
    const int before = headless.device().textures();  // the UI's own atlases
    {
        auto texture = std::make_shared<engine::Texture>(TwoRows(red, green), "shared");
        texture->linearFilter = false;
        const engine::Sprite sprite = engine::ImageLoader::WholeSprite(texture, "shared");
        // Screen pixels 20..120 across, 780..880 up; the quad straddles the screen's centre.
        Image& image =
            ui.CreateImage("picture", canvas->rectTransform(), "", Color::White(), {-400, 700}, {200, 200});
        image.SetSprite(&sprite);
        auto material = std::make_shared<engine::Material>(engine::ShaderKind::Unlit);
        material->SetTexture("_MainTex", texture);
        auto& quad = headless.scene().CreateGameObject("quad");
        quad.transform().SetPosition({0, 0, 1.5f});
        quad.AddComponent<engine::MeshRenderer>(engine::MeshBuilder::Quad(2.0f, 2.0f), material);

        // Both show the image upright from one GPU copy.
        engine::PixelImage frame = Frame();
        EXPECT_EQ(headless.device().textures(), before + 1);
        EXPECT_TRUE(Near(At(frame, 70, 860), red));
        EXPECT_TRUE(Near(At(frame, 70, 800), green));
        EXPECT_TRUE(Near(At(frame, 270, 500), red));
        EXPECT_TRUE(Near(At(frame, 270, 460), green));

        // New pixels reach both, still in one copy.
        texture->SetImage(TwoRows(green, red));
        frame = Frame();
        EXPECT_EQ(headless.device().textures(), before + 1);
        EXPECT_TRUE(Near(At(frame, 70, 860), green));
        EXPECT_TRUE(Near(At(frame, 270, 460), red));

        // The material lets go, then the sprite and this scope: the copy stays while one owner is left.
        headless.scene().DestroyImmediate(quad);
        material.reset();
        Frame();
        EXPECT_EQ(headless.device().textures(), before + 1);
        headless.scene().DestroyImmediate(image.gameObject());
    }
    Frame();
    EXPECT_EQ(headless.device().textures(), before);
}

TEST(UiInputAdapter, ScriptedTouchesClickButtons) {
    engine::HeadlessPlatform headless({.width = 540, .height = 960, .render = false});
    engine::EventSystem events(headless.scene(), &engine::UiInput::ReadTouches);
    const engine::ScopedConnection update =
        headless.loop().AddPhaseHandler(engine::Phase::UIEvents, events, &engine::EventSystem::Update);
    engine::UiFactory ui(headless.scene());
    engine::Canvas& canvas = ui.CreateCanvas("Canvas", {540, 960});
    engine::Button& button =
        ui.CreateButton("ok", canvas.rectTransform(), "OK", {1, 1, 1, 1}, {0, 0}, {300, 200});
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    headless.script().Down(0.05, 1, {270, 480}).Up(0.10, 1, {275, 482});  // on the button
    headless.script().Down(0.15, 1, {270, 480}).Move(0.20, 1, {20, 20}).Up(0.25, 1, {20, 20});  // slides off
    headless.RunFrames(20);
    EXPECT_EQ(clicks, 1);
}
