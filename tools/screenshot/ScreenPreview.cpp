/*
 * Builds the game's UI panels in a scene over made-up storages, then puts one named screen on
 * show. The constructor fills the storages, links them to each other and hands their addresses to
 * the panel builder. Stage then adjusts the player's profile and raises the game's own static
 * actions, so a screen is reached by events rather than by setting up its widgets. The caller
 * constructs, stages, then runs frames for SettleSeconds().
 */
#include "tools/screenshot/ScreenPreview.h"

#include "content/ui/GameSprites.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/core/GameManager.h"
#include "game/ui/GamePanelController.h"
#include "game/ui/InfoBarController.h"
#include "game/ui/MainPanelController.h"
#include "game/ui/RatePopupController.h"
#include "game/ui/ResultPanelController.h"
#include "game/ui/StorePanelController.h"
#include "game/ui/UIController.h"

namespace tools {

namespace {

std::vector<game::Level> Levels(int count) {
    return std::vector<game::Level>(static_cast<std::size_t>(count));
}

}  // namespace

// Each name here needs a matching branch in Stage, which compares the same strings and returns
// false for the rest.
const std::vector<std::string>& ScreenPreview::Names() {
    static const std::vector<std::string> names = {"main", "game",  "win",      "unlock",
                                                   "lose", "store", "settings", "rateus"};
    return names;
}

ScreenPreview::ScreenPreview(engine::Scene& scene, engine::Vector2 screenSize, engine::RenderDevice& device)
    : scene_(scene), screenAtlas_(content::GameSprites::ScreenAtlas(device)) {
    gameStorage_.levelsFirstWorld = Levels(10);
    gameStorage_.levelsSecondWorld = Levels(15);
    gameStorage_.levelsThirdWorld = Levels(20);
    for (const game::World w : {game::World::First, game::World::Second, game::World::Third}) {
        gameStorage_.worldSettings.push_back({w, {content::GameSprites::WorldSprite(w)}});
    }
    // The two storages point at each other and the assets below take addresses of members, so the
    // preview must stay at one place in memory while its panels are in use.
    gameStorage_.playerStorageSO = &playerStorage_;
    playerStorage_.gameStorageSO = &gameStorage_;
    std::vector<game::Board> boards;
    // The index is cast straight to the enum, so the values 0 to 4 must all be board types.
    for (int i = 0; i < 5; ++i) {
        const auto type = static_cast<game::BoardType>(i);
        boards.emplace_back(type, engine::SpriteHandle{content::GameSprites::BoardSprite(type)},
                            engine::Prefab());
    }
    storeStorage_.SetBoards(std::move(boards));

    scene.CreateGameObject("Panel Manager").AddComponent<game::UIController>();
    engine::UiFactory ui(scene);
    engine::Canvas& canvas = ui.CreateCanvas("Canvas", screenSize);
    canvas.SetFitWholeReference(true);  // as the game's canvas
    content::SceneAssets assets;
    assets.dependencyContainer = &dependencies_;
    assets.playerStorage = &playerStorage_;
    assets.gameStorage = &gameStorage_;
    assets.storeStorage = &storeStorage_;
    assets.screenAtlas = screenAtlas_.get();
    panels_ = content::BuildPanels(scene, canvas.rectTransform(), assets);
}

// The coins change before the name is matched, so even an unknown name alters the profile.
// Branches that don't set settle_ leave it as it was: 1 second on a fresh preview.
bool ScreenPreview::Stage(const std::string& screen) {
    game::Player& player = playerStorage_.ConcretePlayer();
    player.ChangeCoins(12345);
    using game::UIController;
    using game::UIPanelType;
    if (screen == "main" || screen == "settings") {
        player.SetPlayerCurrentMission(3);
        UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Main);
        if (screen == "settings") {
            player.SetMusicStatus(false);
            panels_.infoBar->SettingsDisplayStatus(true);
        }
    } else if (screen == "game") {
        player.SetPlayerCurrentMission(4);
        auto& start = scene_.CreateGameObject("Start").transform();
        auto& finish = scene_.CreateGameObject("Finish").transform();
        auto& rider = scene_.CreateGameObject("Rider").transform();
        // The rider stands at 92.4 of the finish's 250, about 37 percent of that depth.
        finish.SetPosition({0, 0, 250});
        rider.SetPosition({0, 0, 92.4f});
        dependencies_.PlayerTransform = rider;
        UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
        game::GamePanelController::SetPointsLevelsAction.Raise(start, finish);
        game::GamePanelController::ShowTutorialAction.Raise(true);
        game::GamePanelController::ShowReactionAction.Raise();
        settle_ = 0.45f;
    } else if (screen == "win" || screen == "unlock" || screen == "lose" || screen == "rateus") {
        // Win, unlock and rateus all raise a Win and differ by mission and settling time: unlock
        // uses 10, the number of levels given to the first world, while win and rateus share 7 and
        // differ only in how long the frames run.
        const bool lose = screen == "lose";
        // The game flow has advanced the mission past the won level.
        player.SetPlayerCurrentMission(screen == "unlock" ? 10 : lose ? 6 : 7);
        // Set before the result is raised, so whatever handles that event finds the 330 coins in
        // place.
        dependencies_.RewardedCoins = 330;
        game::GameManager::LevelFinishAction.Raise(lose ? game::LevelResult::Lose : game::LevelResult::Win);
        // The win is caught while its bar fills; the rate-us question follows the filled bar of a win.
        settle_ = screen == "win" ? 1.8f : 3.0f;
    } else if (screen == "store") {
        player.AvailableBoards().emplace_back(game::BoardType::Fourth, false);
        player.SetBoardProgress(45);
        UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Store);
    } else {
        return false;
    }
    return true;
}

}  // namespace tools
