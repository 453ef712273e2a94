#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Ease.h"
#include "game/gameplay/NeonController.h"
#include "tests/game/gameplay/GameplayScene.h"

using engine::Color;

namespace {

const Color kDark{0.05f, 0.08f, 0.12f, 1.0f};
const Color kLit{0.2f, 1.0f, 1.0f, 1.0f};

class NeonControllerTest : public gameplay_test::GameplayScene {
  protected:
    // A strip of `lamps` sharing one material asset, as authored.
    game::NeonController& Strip(int lamps, float enable, float disable) {
        engine::GameObject& strip = scene.CreateGameObject("Neon");
        strip.SetActive(false);  // wired first, then created, as a level template does
        auto& neon = strip.AddComponent<game::NeonController>();
        neon.durationEnable = enable;
        neon.durationDisable = disable;
        neon.colorDisable = kDark;
        neon.colorEnable = kLit;
        for (int i = 0; i < lamps; ++i) {
            engine::GameObject& lamp = scene.CreateGameObject("Lamp", &strip.transform());
            neon.neons.emplace_back(lamp.AddComponent<engine::MeshRenderer>(mesh, asset));
        }
        strip.SetActive(true);
        return neon;
    }
    float Red(const game::NeonController& neon, std::size_t lamp) const {
        return neon.neons[lamp]->material().color().r;
    }
    // Red channel of a lamp fading from dark to lit, `fraction` of the way in time.
    static float Lighting(float fraction) {
        return kDark.r + (kLit.r - kDark.r) * engine::ApplyEase(engine::Ease::OutQuad, fraction);
    }

    std::shared_ptr<engine::Mesh> mesh = engine::MeshBuilder::Box({0.4f, 0.15f, 0.8f});
    std::shared_ptr<engine::Material> asset = std::make_shared<engine::Material>(engine::ShaderKind::Neon);
};

}  // namespace

TEST_F(NeonControllerTest, PassesLastTheFirstStepPlusTheLongerDurationOfEachFurtherStep) {
    struct Case {
        int lamps;
        float enable, disable, pass;
    };
    for (const Case& c : {Case{4, 0.3f, 0.3f, 1.2f}, Case{1, 0.3f, 0.3f, 0.3f}, Case{3, 0.2f, 0.5f, 1.2f},
                          Case{8, 0.3f, 0.1f, 2.4f}}) {
        SCOPED_TRACE(c.lamps);
        game::NeonController& neon = Strip(c.lamps, c.enable, c.disable);
        for (std::size_t i = 0; i < neon.neons.size(); ++i)
            EXPECT_EQ(neon.neons[i]->material().color(), kDark);
        EXPECT_FLOAT_EQ(neon.PassDuration(), c.pass);
        EXPECT_EQ(neon.preMesh, neon.neons.back());
        // Into the third pass by half the first step: the first lamp is lighting again from dark.
        const int frames = static_cast<int>(std::lround((2.0f * c.pass + 0.5f * c.enable) / 0.01f));
        Frames(frames, 0.01f);
        EXPECT_NEAR(Red(neon, 0), Lighting(0.5f), 2e-3f);
        for (std::size_t i = 1; i + 1 < neon.neons.size(); ++i)
            EXPECT_EQ(neon.neons[i]->material().color(), kDark);
        EXPECT_EQ(asset->color(), Color(1, 1, 1, 1)) << "the shared asset must stay untouched";
        scene.DestroyImmediate(neon.gameObject());
    }
}

TEST_F(NeonControllerTest, EachLampLightsWhileThePreviousDarkensTogether) {
    game::NeonController& neon = Strip(4, 0.3f, 0.3f);
    game::NeonController& other = Strip(4, 0.3f, 0.3f);
    Frames(45, 0.01f);  // 0.45 s: the second lamp halfway lit, the first halfway dark
    EXPECT_NEAR(Red(neon, 1), Lighting(0.5f), 2e-3f);
    EXPECT_NEAR(Red(neon, 0), kLit.r + (kDark.r - kLit.r) * engine::ApplyEase(engine::Ease::OutQuad, 0.5f),
                2e-3f);
    EXPECT_EQ(neon.neons[2]->material().color(), kDark);
    // Destroying one strip stops its chase and leaves the other running.
    scene.DestroyImmediate(neon.gameObject());
    Frames(30, 0.01f);
    EXPECT_NEAR(Red(other, 2), Lighting(0.5f), 2e-3f);
}

TEST_F(NeonControllerTest, AStripWithoutLampsRunsNothing) {
    game::NeonController& neon = Strip(0, 0.3f, 0.3f);
    Frames(10);
    EXPECT_FALSE(neon.preMesh);
    EXPECT_EQ(neon.PassDuration(), 0.0f);
}

TEST_F(NeonControllerTest, AStripSwitchedOffAndOnAgainShowsTheChaseWhereItWouldBe) {
    game::NeonController& running = Strip(4, 0.3f, 0.3f);
    game::NeonController& paused = Strip(4, 0.3f, 0.3f);
    Frames(20, 0.01f);
    paused.SetEnabled(false);
    Frames(97, 0.01f);  // into the second pass, its lamps left where they were
    EXPECT_NE(paused.neons[0]->material().color(), running.neons[0]->material().color());
    paused.SetEnabled(true);
    Frames(1, 0.01f);
    for (std::size_t i = 0; i < running.neons.size(); ++i)
        EXPECT_EQ(paused.neons[i]->material().color(), running.neons[i]->material().color()) << i;
}

TEST_F(NeonControllerTest, AnotherColourPropertyGetsEveryLampsColourInTheNextFrame) {
    game::NeonController& neon = Strip(3, 0.3f, 0.3f);
    Frames(15, 0.01f);  // the first lamp halfway lit, the others dark since the start
    neon.colorString = "_EmissionColor";
    Frames(1, 0.01f);
    EXPECT_NEAR(neon.neons[0]->material().GetColor("_EmissionColor").r, Lighting(0.16f / 0.3f), 2e-3f);
    for (std::size_t i = 1; i < neon.neons.size(); ++i)
        EXPECT_EQ(neon.neons[i]->material().GetColor("_EmissionColor"), kDark) << i;
}
