// zedavavo-shot: renders the demo scene offscreen (SDL's offscreen video driver) and writes a PNG.
//   zedavavo-shot OUT.png [--size WxH] [--time SECONDS] [--no-bloom] [--ui | --screen NAME]
//                         [--level FILE [--depth D]] [--rider [STATE] [--board N] [--yaw DEGREES]]
// The scene runs at 60 frames per second of virtual time up to --time, then the frame is saved. --ui draws
// the UI demo screen over it; --screen one of the game's screens, staged (see ScreenPreview), after which
// the frames run for the time the screen needs to settle. --level shows a level file instead of the demo,
// seen from behind the rider's place at depth D (default: the spawn point), for authors. --rider shows the
// rider's studio instead, on board N (0-4), in the animator state STATE.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "content/DemoScene.h"
#include "content/UiDemoScreen.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelPlacement.h"
#include "content/levels/LevelReader.h"
#include "content/rider/RiderShowcase.h"
#include "engine/anim/Animators.h"
#include "engine/core/ScopedConnection.h"
#include "engine/math/Euler.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlGlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlUiRenderer.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/Tweens.h"
#include "tools/screenshot/ScreenPreview.h"

namespace {

// The level at the game's level offset, a key light, and a camera behind and above the rider's place at
// `depth`, looking down the tube. False (with a message) when the file is refused.
bool BuildLevelView(engine::Scene& scene, const std::string& file, float depth) {
    content::LevelReadResult read = content::ReadLevelFile(file);
    if (!read.level) {
        std::fprintf(stderr, "%s\n", read.error.c_str());
        return false;
    }
    if (depth < 0.0f) depth = read.level->spawn.depth;
    read.level->name = file;
    static const content::SceneAssets assets;
    engine::GameObject& level = scene.Instantiate(content::MakeLevelTemplate(
        std::make_shared<const content::LevelData>(std::move(*read.level)), assets));
    level.transform().SetPosition({0.0f, 0.0f, 30.0f});

    engine::RenderSettings& look = engine::RenderSettings::current();
    look.fogColor = {0.04f, 0.02f, 0.1f, 1.0f};
    look.fogStart = 15.0f;
    look.fogEnd = 120.0f;
    scene.CreateGameObject("KeyLight").AddComponent<engine::Light>();
    engine::GameObject& camera = scene.CreateGameObject("Camera");
    camera.transform().SetPositionAndRotation(level.transform().TransformPoint({0.0f, -2.5f, 9.0f - depth}),
                                              engine::EulerToQuaternion({15.0f, 180.0f, 0.0f}));
    auto& view = camera.AddComponent<engine::Camera>();
    view.fieldOfView = 70.0f;
    view.nearClipPlane = 0.05f;
    view.clearMode = engine::CameraClear::Color;
    view.backgroundColor = look.fogColor;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: %s OUT.png [--size WxH] [--time SECONDS] [--no-bloom] [--ui | --screen NAME] "
                     "[--level FILE [--depth D]]\n",
                     argv[0]);
        return 2;
    }
    engine::HeadlessPlatform::Options options;
    options.render = true;
    float seconds = 3.0f;
    bool bloom = true;
    bool withUi = false;
    std::string levelFile;
    float depth = -1.0f;
    std::string screen;
    bool rider = false;
    content::RiderShowcaseOptions showcase;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) != 2) return 2;
        } else if (arg == "--time" && i + 1 < argc) {
            seconds = std::strtof(argv[++i], nullptr);
        } else if (arg == "--no-bloom") {
            bloom = false;
        } else if (arg == "--ui") {
            withUi = true;
        } else if (arg == "--rider") {
            rider = true;
            if (i + 1 < argc && argv[i + 1][0] != '-') showcase.state = argv[++i];
        } else if (arg == "--board" && i + 1 < argc) {
            showcase.board = std::atoi(argv[++i]) % 5;
        } else if (arg == "--yaw" && i + 1 < argc) {
            showcase.cameraYaw = std::strtof(argv[++i], nullptr);
        } else if (arg == "--level" && i + 1 < argc) {
            levelFile = argv[++i];
        } else if (arg == "--depth" && i + 1 < argc) {
            depth = std::strtof(argv[++i], nullptr);
        } else if (arg == "--screen" && i + 1 < argc) {
            screen = argv[++i];
        } else {
            std::fprintf(stderr, "unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    engine::HeadlessPlatform headless(options);
    if (!headless.rendering()) return 1;
    const engine::ScopedConnection tweens =
        headless.loop().AddPhaseHandler(engine::Phase::Tweens, &engine::Tweens::Update);
    const engine::ScopedConnection animators = headless.loop().AddPhaseHandler(
        engine::Phase::Animators, engine::Animators::Of(headless.scene()), &engine::Animators::Evaluate);
    if (rider) {
        content::BuildRiderShowcase(headless.scene(), showcase);
    } else if (levelFile.empty()) {
        content::BuildDemoScene(headless.scene());
    } else if (!BuildLevelView(headless.scene(), levelFile, depth)) {
        return 1;
    }
    engine::RenderSettings::current().bloom = bloom;

    std::unique_ptr<engine::UiRenderer> ui;
    engine::ScopedConnection uiRender;
    engine::ScopedConnection tasks;
    std::unique_ptr<tools::ScreenPreview> preview;
    if (withUi || !screen.empty()) {
        ui = engine::CreateGlUiRenderer(headless.device());
        if (!ui) return 1;
        const engine::Vector2 size{static_cast<float>(options.width), static_cast<float>(options.height)};
        ui->SetScreen(headless.scene(), [size] { return size; });
        uiRender = headless.loop().AddPhaseHandler(engine::Phase::Render, *ui, &engine::UiRenderer::Render);
        if (withUi) content::BuildUiDemoScreen(headless.scene(), size);
    }
    headless.RunFrames(static_cast<int>(seconds * 60.0f));
    if (!screen.empty()) {
        tasks = headless.loop().AddPhaseHandler(engine::Phase::Tasks, &engine::TaskScheduler::Run);
        preview = std::make_unique<tools::ScreenPreview>(
            headless.scene(), engine::Vector2(options.width, options.height), headless.device());
        headless.RunFrames(45);  // the panels' own creation animations (0.6 s at most) end first
        if (!preview->Stage(screen)) {
            std::fprintf(stderr, "unknown screen %s\n", screen.c_str());
            return 2;
        }
        headless.RunFrames(static_cast<int>(preview->SettleSeconds() * 60.0f));
    }
    const bool saved = headless.graphics().SaveScreenshot(argv[1]);
    engine::Tweens::Reset();
    return saved ? 0 : 1;
}
