#pragma once
// The game's screens for a look without the rest of the game: the panels built as the game builds them,
// with configuration assets of three worlds (10, 15 and 20 levels) and five boards, and a profile staged
// for the screen asked for, under the game's panel manager.

#include <memory>
#include <string>
#include <vector>

#include "content/Panels.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/core/DependencyContainer.h"
#include "game/core/Enums.h"
#include "game/core/GameStorage.h"
#include "game/core/StoreStorage.h"
#include "game/profile/PlayerStorage.h"

namespace engine {
class Scene;
}  // namespace engine

namespace tools {

class ScreenPreview {
  public:
    // main, game, win, unlock, lose, store, settings, rateus.
    static const std::vector<std::string>& Names();

    // `device` renders the board pictures.
    ScreenPreview(engine::Scene& scene, engine::Vector2 screenSize, engine::RenderDevice& device);
    // Stages the screen; false for an unknown name. Then run the frames for SettleSeconds().
    bool Stage(const std::string& screen);
    float SettleSeconds() const { return settle_; }

  private:
    engine::Scene& scene_;
    game::GameStorage gameStorage_;
    game::StoreStorage storeStorage_;
    game::PlayerStorage playerStorage_;
    game::DependencyContainer dependencies_;
    std::unique_ptr<engine::SpriteAtlas> screenAtlas_;
    content::Panels panels_;
    float settle_ = 1.0f;
};

}  // namespace tools
