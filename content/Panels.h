#pragma once
// The screens around a run, built under the scene's canvas in the order the panel manager registers them:
// the main menu, the in-game display, the level result, the board store and the rate-us popup, then the
// info bar (drawn over the menus) and the layer the flying coins cross, from the assets' screen atlas. The
// game flow must already exist:
// the result panel's finish handler has to run after the game flow's.

#include "content/SceneAssets.h"

namespace engine {
class RectTransform;
class Scene;
}  // namespace engine

namespace game {
class GamePanelController;
class InfoBarController;
class MainPanelController;
class RatePopupController;
class ResultPanelController;
class StorePanelController;
}  // namespace game

namespace content {

struct Panels {
    game::MainPanelController* main = nullptr;
    game::GamePanelController* game = nullptr;
    game::ResultPanelController* result = nullptr;
    game::StorePanelController* store = nullptr;
    game::RatePopupController* rateUs = nullptr;
    game::InfoBarController* infoBar = nullptr;
};

// The game's package id on the app store, where the rate-us popup sends the player.
inline constexpr const char* kStorePackageId = "com.zedavavo.game";

Panels BuildPanels(engine::Scene& scene, engine::RectTransform& canvasRect, const SceneAssets& assets);

}  // namespace content
