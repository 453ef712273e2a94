#include "content/GameScene.h"

#include "content/Panels.h"
#include "content/SplashScreen.h"
#include "content/StillMenuRate.h"
#include "content/effects/ParticleEffects.h"
#include "content/rider/Rider.h"
#include "content/ui/GameSprites.h"
#include "engine/anim/Animators.h"
#include "engine/core/GameObject.h"
#include "engine/core/StartupTimeline.h"
#include "engine/math/Euler.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiRenderer.h"
#include "game/audio/SoundManager.h"
#include "game/audio/SoundsStorage.h"
#include "game/core/DependencyContainer.h"
#include "game/core/EnviromentController.h"
#include "game/core/GameManager.h"
#include "game/core/GameStorage.h"
#include "game/core/StoreStorage.h"
#include "game/profile/PlayerStorage.h"
#include "game/ui/BackgroundController.h"
#include "game/ui/UIController.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vector3;

// Where the scene's anchors stand: the level copy sits at (0, 0, 30) and its tube runs on from there.
struct AnchorPose {
    Vector3 position;
    Vector3 euler;
};
constexpr AnchorPose kMainMenuCamera{{0.0f, -1.5f, 41.0f}, {12.0f, 180.0f, 0.0f}};
constexpr AnchorPose kStoreCamera{{2.6f, -4.2f, 33.5f}, {18.0f, 215.0f, 0.0f}};
constexpr AnchorPose kBodyOnMenu{{0.0f, -5.0f, 31.0f}, {0.0f, 135.0f, 0.0f}};

Transform& Anchor(Scene& scene, Transform& parent, const char* name, const AnchorPose& pose) {
    Transform& anchor = scene.CreateGameObject(name, &parent).transform();
    anchor.SetPosition(pose.position);
    anchor.SetEulerAngles(pose.euler);
    return anchor;
}

// The key light and the scene-wide look.
void BuildEnvironment(Scene& scene) {
    engine::RenderSettings& look = engine::RenderSettings::current();
    look = {};
    look.fogColor = {0.04f, 0.02f, 0.1f, 1.0f};
    look.fogStart = 10.0f;
    look.fogEnd = 70.0f;
    GameObject& light = scene.CreateGameObject("KeyLight");
    light.transform().SetRotation(engine::EulerToQuaternion({50.0f, -30.0f, 0.0f}));
    light.AddComponent<engine::Light>().color = {1.0f, 0.92f, 0.85f};
}

game::GameManager& BuildGameManager(Scene& scene, const SceneAssets& assets) {
    GameObject& object = scene.CreateGameObject("GameManager");
    object.SetActive(false);  // configured before it is created, as the editor would
    auto& manager = object.AddComponent<game::GameManager>();
    manager.playerStorageSO = assets.playerStorage;
    manager.dependencyContainerSO = assets.dependencyContainer;
    object.SetActive(true);
    return manager;
}

// The level loader: the current level is instantiated under it, at its offset, when a preparation asks.
void BuildLevelLoader(Scene& scene, const SceneAssets& assets) {
    GameObject& object = scene.CreateGameObject("Enviroment");
    object.SetActive(false);
    auto& loader = object.AddComponent<game::EnviromentController>();
    loader.dependencyContainerSO = assets.dependencyContainer;
    loader.playerStorageSO = assets.playerStorage;
    loader.gameStorageSO = assets.gameStorage;
    loader.playerBodyPreparePosition = *assets.playerBodyPreparePosition;
    loader.mainCameraTransfrom = *assets.mainCameraTransform;
    loader.storeCameraTransfrom = *assets.storeCameraTransform;
    object.SetActive(true);
}

void BuildAnchors(Scene& scene, SceneAssets& assets) {
    Transform& anchors = scene.CreateGameObject("Anchors").transform();
    assets.mainCameraTransform = &Anchor(scene, anchors, "MainMenuCamera", kMainMenuCamera);
    assets.storeCameraTransform = &Anchor(scene, anchors, "StoreCamera", kStoreCamera);
    assets.playerBodyPreparePosition = &Anchor(scene, anchors, "PlayerBodyPreparePosition", kBodyOnMenu);
}

// The camera that draws the level, standing at the main-menu pose until the camera rig moves it.
void BuildCamera(Scene& scene, SceneAssets& assets) {
    GameObject& object = scene.CreateGameObject("Main Camera");
    object.SetTag("MainCamera");
    object.transform().SetPositionAndRotation(assets.mainCameraTransform->position(),
                                              assets.mainCameraTransform->rotation());
    auto& camera = object.AddComponent<engine::Camera>();
    camera.fieldOfView = 70.0f;
    camera.nearClipPlane = 0.05f;
    camera.farClipPlane = 1000.0f;
    camera.clearMode = engine::CameraClear::Gradient;
    camera.gradientTop = {0.1f, 0.03f, 0.22f, 1.0f};
    camera.gradientBottom = engine::RenderSettings::current().fogColor;
    assets.mainCamera = &camera;
    auto& rate = object.AddComponent<StillMenuRate>();
    rate.dependencyContainerSO = assets.dependencyContainer;
    rate.cameraTransform = &object.transform();
}

// Dark bands at the top and the bottom of the screen, behind the menus and the running level.
void BuildBackground(engine::UiFactory& ui, engine::RectTransform& canvas) {
    engine::RectTransform& root = ui.CreateRect("Background", canvas, {0, 0}, {0, 0});
    root.Stretch();
    root.gameObject().SetActive(false);
    auto& background = root.gameObject().AddComponent<game::BackgroundController>();
    engine::RectTransform& layer = ui.CreateRect("Layer", root, {0, 0}, {0, 0});
    layer.Stretch();
    const engine::Color shade{0.02f, 0.0f, 0.08f, 0.55f};
    for (float side : {1.0f, 0.0f}) {
        engine::Image& band = ui.CreateImage(side > 0 ? "Top" : "Bottom", layer, "", shade, {0, 0}, {0, 260});
        band.rectTransform().SetAnchors({0, side}, {1, side});
        band.rectTransform().SetPivot({0.5f, side});
        band.raycastTarget = false;
    }
    background.panelContainer = layer;
    root.gameObject().SetActive(true);
}

}  // namespace

GameSceneStart GameScene::Start(engine::Loop& loop, GameSceneSetup setup) {
    if (!setup.levels) {
        const engine::StartupTimeline::Span span("level files");
        GameLevelsRead read = ReadGameLevels(setup.levelDirectory);
        if (!read.files) return {nullptr, std::move(read.error)};
        setup.levels = std::move(read.files);
    }
    std::unique_ptr<GameScene> game(new GameScene(loop));
    game->MakeAssets(setup);
    PutGameLevels(*game->gameStorage_, game->assets_, *setup.levels);
    game->built_ = true;
    game->InstallSubsystems(setup);
    game->FillAssets();
    {
        const engine::StartupTimeline::Span span("scene objects");
        game->BuildScene(setup);
    }
    game->FinishAfterFirstPicture(setup.soundDirectory, setup.device);
    return {std::move(game), ""};
}

// What the splash does not show is done once the first picture is out: the first wait ends in the first
// frame, before its picture, the second in the next. The board pictures are drawn (the menu and the store
// after the splash show them). The clips shipped compressed are decoded; the melody, asked for before its
// clip was there (the game plays it as soon as the profile is loaded), starts then; a melody already playing
// or switched off stays as it is.
engine::Task GameScene::FinishAfterFirstPicture(std::string soundDirectory, engine::RenderDevice* device) {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    if (device) boardPictures_.Draw(*device);
    if (LoadCompressedSounds(*soundsStorage_, soundDirectory) > 0)
        game::SoundManager::PlaySomeSoundContinuous.Raise(game::SoundType::MainMelody, [] { return true; });
}

GameScene::GameScene(engine::Loop& loop)
    : loop_(loop), events_(loop.scene(), &engine::UiInput::ReadTouches) {}

GameScene::~GameScene() {
    if (!built_) return;
    loop_.scene().Clear();
    engine::Tweens::Reset();
    engine::TaskScheduler::Reset();
    phases_.clear();
}

void GameScene::InstallSubsystems(const GameSceneSetup& setup) {
    using engine::Phase;
    engine::Scene& scene = loop_.scene();
    phases_.push_back(loop_.AddPhaseHandler(Phase::UIEvents, events_, &engine::EventSystem::Update));
    phases_.push_back(
        loop_.AddPhaseHandler(Phase::Physics, engine::PhysicsWorld::Of(scene), &engine::PhysicsWorld::Step));
    phases_.push_back(loop_.AddPhaseHandler(Phase::Tasks, &engine::TaskScheduler::Run));
    phases_.push_back(loop_.AddPhaseHandler(Phase::Tweens, &engine::Tweens::Update));
    phases_.push_back(
        loop_.AddPhaseHandler(Phase::Animators, engine::Animators::Of(scene), &engine::Animators::Evaluate));
    if (setup.uiRenderer) {
        setup.uiRenderer->SetScreen(scene, setup.screenSize);
        phases_.push_back(
            loop_.AddPhaseHandler(Phase::Render, *setup.uiRenderer, &engine::UiRenderer::Render));
    }
}

// The configuration assets; the level templates take them in as they are read, before the scene exists.
void GameScene::MakeAssets(const GameSceneSetup& setup) {
    dependencyContainer_ = std::make_unique<game::DependencyContainer>();
    playerStorage_ = std::make_unique<game::PlayerStorage>();
    gameStorage_ = std::make_unique<game::GameStorage>();
    storeStorage_ = std::make_unique<game::StoreStorage>();
    soundsStorage_ = std::make_unique<game::SoundsStorage>(LoadSoundCatalogue(setup.soundDirectory));
    playerStorage_->gameStorageSO = gameStorage_.get();
    gameStorage_->playerStorageSO = playerStorage_.get();
    assets_.dependencyContainer = dependencyContainer_.get();
    assets_.playerStorage = playerStorage_.get();
    assets_.gameStorage = gameStorage_.get();
    assets_.storeStorage = storeStorage_.get();
    assets_.soundsStorage = soundsStorage_.get();
    screenAtlas_ = engine::SpriteAtlas::Extend(GameSprites::Atlas(), boardPictures_.Sprites());
    assets_.screenAtlas = screenAtlas_.get();
}

// The pictures of the worlds and the store's boards in store order, drawn into the screens' atlas.
void GameScene::FillAssets() {
    for (game::World world : {game::World::First, game::World::Second, game::World::Third})
        gameStorage_->worldSettings.push_back({world, {GameSprites::WorldSprite(world)}});
    for (game::BoardType board : {game::BoardType::First, game::BoardType::Second, game::BoardType::Third,
                                  game::BoardType::Fourth, game::BoardType::Fifth})
        storeStorage_->boards.emplace_back(board, engine::SpriteHandle{GameSprites::BoardSprite(board)},
                                           engine::Prefab());
}

// The order is the game's: objects are created, and so awoken, enabled and started, in this order, and
// listeners of a channel are called in the order they subscribed.
//  - The sound manager comes first, so that every sound request finds it.
//  - The game flow (GameManager) comes before the result panel: its LevelFinishAction handler must run first,
//    because the result panel reads the mission counter it advances.
//  - The scene's anchors and the camera come before the parts that take them into their fields; the level
//    loader places the current level, when the profile is loaded, under its own object.
//  - The panel manager and the background come before the panels; panels register in creation order, the
//    splash first, and the panel manager shows the first registered panel of a type.
void GameScene::BuildScene(const GameSceneSetup& setup) {
    Scene& scene = loop_.scene();
    BuildEnvironment(scene);
    BuildSoundManager(scene, *soundsStorage_);
    BuildGameManager(scene, assets_);
    BuildAnchors(scene, assets_);
    BuildCamera(scene, assets_);
    BuildParticlePool(scene);
    BuildCameraRig(assets_);
    BuildRider(scene, assets_);
    BuildLevelLoader(scene, assets_);

    engine::UiFactory ui(scene);
    canvas_ = &ui.CreateCanvas("Canvas", setup.screenSize());
    canvas_->SetFitWholeReference(true);  // the portrait screens stand whole in a wide window
    engine::RectTransform& canvasRect = canvas_->rectTransform();
    canvasRect.gameObject().AddComponent<game::UIController>();
    BuildBackground(ui, canvasRect);
    BuildSplash(ui, canvasRect, *playerStorage_);
    BuildPanels(scene, canvasRect, assets_);
}

}  // namespace content
