#pragma once
// One builder per screen: each makes the screen's widget tree under `parent` (inactive while it is wired, as
// the editor would have it), sets the component's editor values and wakes it.

#include "content/SceneAssets.h"
#include "content/ui/PanelKit.h"

namespace engine {
class RectTransform;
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

game::MainPanelController& BuildMainPanel(PanelKit& kit, engine::RectTransform& parent,
                                          const SceneAssets& assets);
game::GamePanelController& BuildGamePanel(PanelKit& kit, engine::RectTransform& parent,
                                          const SceneAssets& assets);
game::ResultPanelController& BuildResultPanel(PanelKit& kit, engine::RectTransform& parent,
                                              const SceneAssets& assets);
game::StorePanelController& BuildStorePanel(PanelKit& kit, engine::RectTransform& parent,
                                            const SceneAssets& assets);
game::RatePopupController& BuildRatePopup(PanelKit& kit, engine::RectTransform& parent,
                                          const SceneAssets& assets);
// The coins fly into `coinTarget` (the result panel's coin icon), which also shakes when they arrive.
game::InfoBarController& BuildInfoBar(PanelKit& kit, engine::RectTransform& parent, const SceneAssets& assets,
                                      engine::RectTransform& coinTarget);

}  // namespace content
