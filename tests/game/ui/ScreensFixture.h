/*
 * Sets up and tears down everything a screen test needs, so that a test body starts with finished
 * panels and can act at once. The constructor installs the service backends, fills the storages,
 * places the camera anchors and only then builds the panels, which receive pointers to those
 * storages. From then on a test advances time through Seconds() and reads the results from
 * Listener's records or the recording backends. The destructor empties the scene before it puts
 * the process-wide services and flags back, then checks that no channel subscription is left.
 */
#pragma once
// The screens as the game builds them (content::BuildPanels) under the game's panel manager, with three
// worlds of 10, 15 and 20 levels, the five-board catalogue, a fresh profile, preferences and analytics in
// memory, and a stand-in camera that records its flights and arrives only when told. Frames are 1/60 s on
// the virtual clock.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Panels.h"
#include "content/ui/GameSprites.h"
#include "engine/core/Channel.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/services/Analytics.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "game/audio/SoundManager.h"
#include "game/audio/VibrationController.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameStorage.h"
#include "game/core/StoreStorage.h"
#include "game/gameplay/CameraController.h"
#include "game/gameplay/ZedavavoController.h"
#include "game/profile/PlayerStorage.h"
#include "game/ui/UIController.h"
#include "tests/support/FrameLoop.h"

namespace screens_testing {

// Records what the screens ask of the rest of the game.
class Listener : public engine::Component {
  public:
    // Two separate lists: each keeps its own order, but the order between an alone and an along
    // request is lost.
    std::vector<game::UIPanelType> alone, along;
    std::vector<game::SoundType> sounds;
    int boardChanges = 0;
    std::vector<engine::Vector3> cameraTargets;
    // Holds the latest flight's callback only, so a second flight replaces an earlier one that has
    // not arrived. Nothing here calls it: a test ends the flight by invoking it, and it is empty
    // until a flight was asked for.
    std::function<void()> cameraArrival;

    void Alone(game::UIPanelType t) { alone.push_back(t); }
    void Along(game::UIPanelType t) { along.push_back(t); }
    void Sound(game::SoundType s) { sounds.push_back(s); }
    void BoardChanged() { ++boardChanges; }
    void Camera(engine::Vector3 position, engine::Vector3, std::function<void()> arrived) {
        cameraTargets.push_back(position);
        cameraArrival = std::move(arrived);
    }
    // Each subscription here needs its twin in OnDisable, or the listener count checked at the end
    // of the fixture stays above zero.
    void OnEnable() override {
        game::UIController::ShowUIPanelAloneAction.Subscribe(*this, &Listener::Alone);
        game::UIController::ShowUIPanelAlongAction.Subscribe(*this, &Listener::Along);
        game::SoundManager::PlaySomeSoundOnce.Subscribe(*this, &Listener::Sound);
        game::ZedavavoController::ChangedBoardAction.Subscribe(*this, &Listener::BoardChanged);
        game::CameraController::SetTweenCameraPositionAction.Subscribe(*this, &Listener::Camera);
    }
    void OnDisable() override {
        game::UIController::ShowUIPanelAloneAction.Unsubscribe(*this, &Listener::Alone);
        game::UIController::ShowUIPanelAlongAction.Unsubscribe(*this, &Listener::Along);
        game::SoundManager::PlaySomeSoundOnce.Unsubscribe(*this, &Listener::Sound);
        game::ZedavavoController::ChangedBoardAction.Unsubscribe(*this, &Listener::BoardChanged);
        game::CameraController::SetTweenCameraPositionAction.Unsubscribe(*this, &Listener::Camera);
    }
};

class ScreensFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    ScreensFixture() {
        engine::Random::InitState(11);
        auto prefsBackend = std::make_unique<engine::MemoryPrefs>();
        // The raw pointer is taken before the move hands ownership to the engine; the analytics
        // and URL backends below follow the same order.
        prefs = prefsBackend.get();
        previousPrefs = engine::Prefs::Use(std::move(prefsBackend));
        auto analyticsBackend = std::make_unique<engine::RecordingAnalytics>();
        analytics = analyticsBackend.get();
        engine::Analytics::Use(std::move(analyticsBackend));
        auto opener = std::make_unique<engine::RecordingUrlOpener>();
        urls = opener.get();
        engine::UrlOpener::Use(std::move(opener));
        // Wall time stands still at this value however many frames run.
        engine::Clock::SetUtcNowOverride(
            [] { return engine::Clock::TimePoint(std::chrono::seconds(1'800'000'000)); });

        // Only the level counts are set up; the levels themselves are default-made.
        gameStorage.levelsFirstWorld.resize(10);
        gameStorage.levelsSecondWorld.resize(15);
        gameStorage.levelsThirdWorld.resize(20);
        for (const game::World w : {game::World::First, game::World::Second, game::World::Third}) {
            gameStorage.worldSettings.push_back({w, {content::GameSprites::WorldSprite(w)}});
        }
        // The two storages point at each other, and both are members of the fixture.
        gameStorage.playerStorageSO = &playerStorage;
        playerStorage.gameStorageSO = &gameStorage;
        std::vector<game::Board> boards;
        for (int i = 0; i < 5; ++i) {
            const auto type = static_cast<game::BoardType>(i);
            boards.emplace_back(type, engine::SpriteHandle{content::GameSprites::BoardSprite(type)},
                                engine::Prefab());
        }
        storeStorage.SetBoards(std::move(boards));

        auto& anchors = frames.scene.CreateGameObject("Anchors");
        mainAnchor = &frames.scene.CreateGameObject("MainAnchor", &anchors.transform()).transform();
        storeAnchor = &frames.scene.CreateGameObject("StoreAnchor", &anchors.transform()).transform();
        // The two positions differ, so an entry in cameraTargets tells which anchor a flight went
        // to.
        mainAnchor->SetPosition({0, 2, -5});
        storeAnchor->SetPosition({3, 1, -2});
        dependencies.MainMenuCameraPosition = *mainAnchor;
        dependencies.StoreMenuCameraPosition = *storeAnchor;

        frames.scene.CreateGameObject("UIController").AddComponent<game::UIController>();
        // Added before the panels are built and never cleared afterwards, so whatever it records
        // during the build and the settling frames is already in its lists when the test body
        // starts.
        listener = &frames.scene.CreateGameObject("Listener").AddComponent<Listener>();
        engine::UiFactory ui(frames.scene);
        engine::Canvas& canvas = ui.CreateCanvas("Canvas", {1080, 1920});
        content::SceneAssets assets;
        assets.dependencyContainer = &dependencies;
        assets.playerStorage = &playerStorage;
        assets.gameStorage = &gameStorage;
        assets.storeStorage = &storeStorage;
        assets.screenAtlas = screenAtlas.get();
        panels = content::BuildPanels(frames.scene, canvas.rectTransform(), assets);
        // 0.7 s is 42 frames.
        Seconds(0.7f);  // the creation animations (tutorial slide-out, closed settings) end
    }
    ~ScreensFixture() override {
        // Must come first: the scene's components use the storages and the atlas, which are
        // destroyed before `frames`, and their unsubscribing has to be over before the count
        // below.
        frames.scene.Clear();
        engine::Clock::SetUtcNowOverride(nullptr);
        engine::UrlOpener::Use(nullptr);
        engine::Analytics::Use(nullptr);
        engine::Prefs::Use(std::move(previousPrefs));
        // These flags are static and outlive the test, so a screen that switched one off would
        // otherwise mute the next test.
        game::SoundManager::CanPlayMusic = game::SoundManager::CanPlaySounds = true;
        game::VibrationController::CanVibration = true;
        EXPECT_EQ(engine::ChannelBase::TotalListenerCount(), 0u) << "a screen left a subscription behind";
    }

    // Adding 0.5 rounds to the nearest frame; without it a quotient such as 41.99 would be cut to
    // 41 frames.
    void Seconds(float seconds) { frames.Run(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    // A reference into the storage the panels were given, so a change made through it is made to
    // their profile.
    game::Player& player() { return playerStorage.ConcretePlayer(); }

    // Declared first and therefore destroyed last, after the storages its objects point to.
    testing_support::FrameLoop frames;
    game::GameStorage gameStorage;
    game::StoreStorage storeStorage;
    game::PlayerStorage playerStorage;
    game::DependencyContainer dependencies;
    engine::NullRenderDevice noGpu;
    // Needs `noGpu` declared above it, since members are initialised in order of declaration; it
    // is ready before the constructor body hands it to the panels.
    std::unique_ptr<engine::SpriteAtlas> screenAtlas = content::GameSprites::ScreenAtlas(noGpu);
    engine::Transform* mainAnchor = nullptr;
    engine::Transform* storeAnchor = nullptr;
    Listener* listener = nullptr;
    content::Panels panels;
    // This pointer and the two below do not own their backends, which the engine holds until the
    // destructor replaces them.
    engine::MemoryPrefs* prefs = nullptr;
    engine::RecordingAnalytics* analytics = nullptr;
    engine::RecordingUrlOpener* urls = nullptr;
    // The backend that was in use before the test, kept here so that the destructor can put it
    // back.
    std::unique_ptr<engine::PrefsBackend> previousPrefs;
};

}  // namespace screens_testing
