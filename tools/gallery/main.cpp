// zedavavo-gallery: pictures of the run's level objects in motion, built by the game's own level builders and
// drawn offscreen to PNG, for authors to look at them as a player would.
//   zedavavo-gallery OUT.png --show wall|coins|bar|blades|ring|cross [--time SECONDS] [--size WxH]
// A short tube with one object of that kind (a wall, a coin line and an arc, or one obstacle) ahead of a
// stand-in rider (a board carrying the rider's trigger), which rides from the tube's start toward -z at
// cruising speed with the camera behind it, for SECONDS; the wall fires at it, coins are taken and the
// particle pool plays the explosion and the coin sparkles. The picture is the last frame.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "content/SceneAssets.h"
#include "content/effects/ParticleEffects.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelPlacement.h"
#include "engine/core/ScopedConnection.h"
#include "engine/core/Time.h"
#include "engine/math/Euler.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/Tweens.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameStorage.h"
#include "game/core/Tags.h"
#include "game/gameplay/PlayerController.h"
#include "game/profile/PlayerStorage.h"

namespace {

using content::LevelData;
using engine::Vector3;

constexpr float kCruisingSpeed = 25.0f;

// `show` has no default and Parse insists on it; the others hold when their flag is left out. One
// second at 25 units per second stops the rider about 5 units short of an obstacle at depth 30.
struct Options {
    std::string out;
    std::string show;
    float seconds = 1.0f;
    int width = 540;
    int height = 960;
};

// A short tube of one world's colours with one object of the kind 30 units ahead of depth 0.
std::optional<LevelData> Showcase(const std::string& kind) {
    LevelData level;
    level.name = "Gallery/" + kind;
    content::TubeSegmentData segment;
    segment.length = 160.0f;
    segment.palette = {{0.55f, 0.2f, 1.0f, 1.0f}};
    segment.defaultColor = {0.1f, 0.07f, 0.2f, 1.0f};
    segment.fullColored = false;
    segment.materialIndex = 1;
    level.tube = {segment};
    level.finish = {140.0f, 4.0f};
    const float at = 30.0f;
    // Shared by the four obstacle kinds, which change the shape and, for the ring, the angle; a
    // wall or coins leave it unused.
    content::ObstacleData obstacle;
    obstacle.depth = at;
    obstacle.angle = 35.0f;
    obstacle.speedRotate = 0.6f;
    if (kind == "wall") {
        level.walls = {{at + 10.0f, 0.0f, 6.0f, 3.0f}};
    } else if (kind == "coins") {
        // The line's eight coins, 3 apart, run from depth 8 to 29 at angle 0; the arc at depth 40
        // sweeps from -70 to 70 degrees.
        level.coins = {{content::CoinKind::Line, 8.0f, 0.0f, 8, 3.0f, 0.0f},
                       {content::CoinKind::Arc, 40.0f, -70.0f, 7, 0.0f, 70.0f}};
    } else if (kind == "bar") {
        level.obstacles = {obstacle};
    } else if (kind == "cross") {
        obstacle.shape = content::ObstacleShape::Cross;
        level.obstacles = {obstacle};
    } else if (kind == "blades") {
        obstacle.shape = content::ObstacleShape::Blades;
        level.obstacles = {obstacle};
    } else if (kind == "ring") {
        obstacle.shape = content::ObstacleShape::Ring;
        obstacle.angle = 20.0f;
        level.obstacles = {obstacle};
    } else {
        return std::nullopt;
    }
    return level;
}

// The stand-in rider: rides toward -z each frame at cruising speed; the camera keeps
// behind and above the board, looking down the tube.
class Ride : public engine::Component {
  public:
    explicit Ride(engine::Transform& camera) : camera_(camera) {}
    void Update() override {
        transform().SetPosition(transform().position() +
                                Vector3(0, 0, -kCruisingSpeed * engine::Time::deltaTime()));
    }
    void LateUpdate() override {
        // The rider's position is on the tube's axis with the board kRideRadius below it, so the
        // camera hangs 2 units under the axis; +9 in z is behind because the ride goes toward -z.
        camera_->SetPosition(transform().position() + Vector3(0.0f, -2.0f, 9.0f));
        camera_->SetRotation(engine::EulerToQuaternion({12.0f, 180.0f, 0.0f}));
    }

  private:
    engine::Ref<engine::Transform> camera_;
};

// The controller is handed the addresses of `run`, the board's transform and the body's rigidbody,
// so all three must last as long as the rider does.
engine::GameObject& BuildRider(engine::Scene& scene, engine::Transform& camera,
                               game::DependencyContainer& run) {
    engine::GameObject& rider = scene.CreateGameObject("Rider");
    rider.SetActive(false);  // configured before it wakes
    rider.SetTag(std::string(game::Tags::Player));
    auto& trigger = rider.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetSize({1, 2, 1});
    // The same offset as the board's below, so the trigger box travels where the board is drawn
    // and not on the tube's axis.
    trigger.SetCenter({0, -content::kRideRadius, 0});
    // Kinematic, because Ride moves the rider by setting its position; forces from the physics
    // step would otherwise move it as well.
    rider.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    engine::GameObject& board = scene.CreateGameObject("Board", &rider.transform());
    board.transform().SetLocalPosition({0, -content::kRideRadius, 0});
    auto paint = std::make_shared<engine::Material>(engine::ShaderKind::Standard, "Board");
    paint->SetColor({0.9f, 0.9f, 0.95f});
    paint->SetColor("_RimColor", {0.6f, 0.9f, 1.0f, 0.8f});
    board.AddComponent<engine::MeshRenderer>(engine::MeshBuilder::RoundedBox({1.0f, 0.15f, 2.2f}, 0.07f),
                                             paint);
    engine::GameObject& body = scene.CreateGameObject("Body", &rider.transform());
    auto& bodyRigidbody = body.AddComponent<engine::Rigidbody>();
    bodyRigidbody.SetIsKinematic(true);
    auto& player = rider.AddComponent<game::PlayerController>();
    player.dependencyContainerSO = &run;
    player.zedavavoTransform = &board.transform();
    player.playerBodyRigidbody = &bodyRigidbody;
    rider.AddComponent<Ride>(camera);
    rider.SetActive(true);
    return rider;
}

std::optional<Options> Parse(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    Options o;
    o.out = argv[1];
    // Flags come in pairs with their values, in any order; a flag given twice keeps its last
    // value.
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const char* value = argv[i + 1];
        if (flag == "--show") {
            o.show = value;
        } else if (flag == "--time") {
            o.seconds = std::strtof(value, nullptr);
        } else if (flag == "--size") {
            // Both numbers must be read: `540` alone gives 1 and brings up the usage text.
            if (std::sscanf(value, "%dx%d", &o.width, &o.height) != 2) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    // The program's name, OUT.png and whole pairs make argc even: `OUT.png --show ring` gives 4. A
    // flag without its value makes it odd, and the loop above has passed over it unread.
    if ((argc % 2) != 0 || o.show.empty()) return std::nullopt;
    return o;
}

}  // namespace

// Exits with 2 for a bad command line, 1 when there is no rendering or the picture isn't saved,
// and 0 once it is written.
int main(int argc, char** argv) {
    const std::optional<Options> options = Parse(argc, argv);
    if (!options) {
        std::fprintf(
            stderr,
            "usage: %s OUT.png --show wall|coins|bar|blades|ring|cross [--time SECONDS] [--size WxH]\n",
            argv[0]);
        return 2;
    }
    const std::optional<LevelData> level = Showcase(options->show);
    if (!level) {
        std::fprintf(stderr, "unknown --show %s\n", options->show.c_str());
        return 2;
    }

    engine::HeadlessPlatform::Options platform;
    platform.render = true;
    platform.width = options->width;
    platform.height = options->height;
    engine::HeadlessPlatform headless(platform);
    if (!headless.rendering()) return 1;
    engine::Scene& scene = headless.scene();
    engine::Loop& loop = headless.loop();
    // Each connection holds its handler on the loop until main returns, so it needs a named
    // variable. Physics has to step for the rider's trigger to meet the coins and obstacles.
    const engine::ScopedConnection tweens =
        loop.AddPhaseHandler(engine::Phase::Tweens, &engine::Tweens::Update);
    const engine::ScopedConnection tasks =
        loop.AddPhaseHandler(engine::Phase::Tasks, &engine::TaskScheduler::Run);
    const engine::ScopedConnection physics = loop.AddPhaseHandler(
        engine::Phase::Physics, engine::PhysicsWorld::Of(scene), &engine::PhysicsWorld::Step);

    engine::RenderSettings& look = engine::RenderSettings::current();
    look.fogColor = {0.04f, 0.02f, 0.1f, 1.0f};
    look.fogStart = 10.0f;
    // At the start the camera is 9 units behind depth 0, so an obstacle at depth 30 is about 39
    // units off and partly in the fog; it clears as the rider comes near.
    look.fogEnd = 70.0f;
    auto& light = scene.CreateGameObject("KeyLight");
    light.transform().SetRotation(engine::EulerToQuaternion({50.0f, -30.0f, 0.0f}));
    light.AddComponent<engine::Light>().color = {1.0f, 0.92f, 0.85f};

    auto& cameraObject = scene.CreateGameObject("MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView = 70.0f;
    camera.nearClipPlane = 0.05f;
    camera.farClipPlane = 1000.0f;
    camera.clearMode = engine::CameraClear::Gradient;
    camera.gradientTop = {0.1f, 0.03f, 0.22f, 1.0f};
    // The fog's colour, so the far tube fades into the background without an edge.
    camera.gradientBottom = look.fogColor;

    // These are declared after the platform and so destroyed before it and its scene, which is why
    // the scene is cleared by hand at the end: the rider and the level are given pointers to them.
    game::DependencyContainer run;
    game::GameStorage gameStorage;
    game::PlayerStorage playerStorage;
    content::SceneAssets assets;
    assets.dependencyContainer = &run;
    assets.gameStorage = &gameStorage;
    assets.playerStorage = &playerStorage;
    content::BuildParticlePool(scene);
    BuildRider(scene, cameraObject.transform(), run);
    scene.Instantiate(content::MakeLevelTemplate(std::make_shared<const LevelData>(*level), assets));

    // 60 frames stand for one second, and a part of a frame is dropped: 0.99 s gives 59 frames.
    headless.RunFrames(static_cast<int>(options->seconds * 60.0f));
    const bool saved = headless.graphics().SaveScreenshot(options->out);
    scene.Clear();
    // Tweens and tasks are kept in shared state outside the scene, so they are emptied separately
    // once the scene is cleared.
    engine::Tweens::Reset();
    engine::TaskScheduler::Reset();
    return saved ? 0 : 1;
}
