#pragma once
// The configuration assets and shared state of the game's one scene, as the scene assembly made them. Each
// part of the assembly (the rider, the camera rig, the interface, the levels) receives this and wires the
// pointers into its components' `...SO` fields. Everything here outlives the scene.

namespace game {
class DependencyContainer;
class GameStorage;
class PlayerStorage;
class SoundsStorage;
class StoreStorage;
}  // namespace game

namespace content {

struct SceneAssets {
    game::DependencyContainer* dependencyContainer = nullptr;
    game::PlayerStorage* playerStorage = nullptr;
    game::GameStorage* gameStorage = nullptr;
    game::StoreStorage* storeStorage = nullptr;
    const game::SoundsStorage* soundsStorage = nullptr;
};

}  // namespace content
