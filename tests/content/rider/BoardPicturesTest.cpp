// The store's board pictures rendered from the board models: one transparent picture per board, told apart
// by the models' colours; without a GPU, textures of the same size and names so the screens run the same.

#include <gtest/gtest.h>

#include <set>

#include "content/rider/BoardPictures.h"
#include "content/ui/GameSprites.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSettings.h"

namespace {

using engine::Color;

constexpr game::BoardType kBoards[] = {game::BoardType::First, game::BoardType::Second,
                                       game::BoardType::Third, game::BoardType::Fourth,
                                       game::BoardType::Fifth};

TEST(BoardPicturesTest, WithoutAGpuEveryBoardStillHasItsPictureOfTheRightSizeInTheScreensAtlas) {
    engine::NullRenderDevice noGpu;
    const auto atlas = content::GameSprites::ScreenAtlas(noGpu);
    std::set<const engine::Texture*> textures;
    for (game::BoardType board : kBoards) {
        const engine::Sprite* picture = atlas->Find(content::GameSprites::BoardSprite(board));
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(picture->texture, nullptr);
        EXPECT_EQ(picture->texture->width(), content::kBoardPictureWidth);
        EXPECT_EQ(picture->texture->height(), content::kBoardPictureHeight);
        EXPECT_EQ(picture->size, engine::Vector2(content::kBoardPictureWidth, content::kBoardPictureHeight));
        textures.insert(picture->texture.get());
    }
    EXPECT_EQ(textures.size(), 5u);
    // The drawn sprites are still there, in the atlas's own texture.
    const engine::Sprite* panel = atlas->Find("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->texture.get(), &content::GameSprites::Atlas().texture());
}

// Each picture on a quad that fills a 160×100 view over green: its corners are transparent, the board covers
// its middle, and the five boards differ in colour.
TEST(BoardPicturesTest, ThePicturesShowEachBoardOnATransparentBackground) {
    engine::RenderSettings::current() = {};
    engine::RenderSettings::current().bloom = false;
    engine::RenderSettings::current().fog = false;
    engine::HeadlessPlatform headless({.width = 160, .height = 100, .render = true});
    ASSERT_TRUE(headless.rendering()) << "no offscreen GLES context (SDL_VIDEODRIVER=offscreen?)";
    const Color green{0, 1, 0, 1};  // no board is this green
    headless.scene().CreateGameObject("camera").AddComponent<engine::Camera>().backgroundColor = green;
    const std::vector<engine::Sprite> pictures = content::RenderBoardPictures(headless.device());
    ASSERT_EQ(pictures.size(), 5u);

    auto material = std::make_shared<engine::Material>(engine::ShaderKind::Unlit);
    material->blendMode = engine::BlendMode::Alpha;
    auto& quad = headless.scene().CreateGameObject("quad");
    quad.transform().SetPosition({0, 0, 1.732f});  // 2 m tall fills a 60° view
    quad.AddComponent<engine::MeshRenderer>(engine::MeshBuilder::Quad(3.2f, 2.0f), material);
    const auto isGreen = [](const Color& c) { return c.g > 0.95f && c.r < 0.05f && c.b < 0.05f; };
    std::vector<Color> means;
    for (const engine::Sprite& picture : pictures) {
        material->SetTexture("_MainTex", std::const_pointer_cast<engine::Texture>(picture.texture));
        headless.RunFrame();
        const engine::PixelImage frame = headless.graphics().Capture().value_or(engine::PixelImage{});
        ASSERT_EQ(frame.width, 160);
        for (const auto& [x, y] : {std::pair{3, 3}, std::pair{156, 3}, std::pair{3, 96}, std::pair{156, 96}})
            EXPECT_TRUE(isGreen(frame.GetPixel(x, y))) << picture.name << " " << x << "," << y;
        Color sum{0, 0, 0, 0};
        int board = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 160; ++x) {
                const Color c = frame.GetPixel(x, y);
                if (isGreen(c)) continue;
                ++board;
                sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 0};
            }
        }
        EXPECT_GT(board, 160 * 100 / 8) << picture.name;  // the board is no speck
        EXPECT_LT(board, 160 * 100 * 3 / 4) << picture.name;
        means.push_back({sum.r / board, sum.g / board, sum.b / board, 1});
    }
    for (std::size_t a = 0; a < means.size(); ++a) {
        for (std::size_t b = a + 1; b < means.size(); ++b) {
            const float apart = std::abs(means[a].r - means[b].r) + std::abs(means[a].g - means[b].g) +
                                std::abs(means[a].b - means[b].b);
            EXPECT_GT(apart, 0.08f) << pictures[a].name << " and " << pictures[b].name;
        }
    }
    engine::RenderSettings::current() = {};
}

}  // namespace
