#pragma once
// The configuration assets and shared state of the game's one scene, as the scene assembly made them. Each
// part of the assembly (the rider, the camera rig, the interface, the levels) receives this and wires the
// pointers into its components' `...SO` fields. The assets outlive the scene; the anchors and the camera
// are objects of the scene, made before every part that receives them.

namespace engine {
class Camera;
class SpriteAtlas;
class Transform;
}  // namespace engine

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
    // The screens' pictures with the board pictures (BoardPictures.h), drawn after the first picture.
    const engine::SpriteAtlas* screenAtlas = nullptr;

    // The scene's anchors: the camera pose of the main menu, the camera pose of the store, and where the
    // rider's body stands while the main menu is shown.
    engine::Transform* mainCameraTransform = nullptr;
    engine::Transform* storeCameraTransform = nullptr;
    engine::Transform* playerBodyPreparePosition = nullptr;
    // The camera that draws the level (the camera rig moves it).
    engine::Camera* mainCamera = nullptr;
};

}  // namespace content
