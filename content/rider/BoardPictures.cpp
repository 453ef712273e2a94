/*
 * Renders each board model into a texture of its own and offers the textures as sprites. The
 * constructor makes the blank textures, Draw fills them from a temporary studio scene that holds
 * one model at a time, and Sprites wraps them under their names. The textures are the state the
 * steps share, and their order follows kStoreOrder throughout.
 */
#include "content/rider/BoardPictures.h"

#include <memory>
#include <string>

#include "content/rider/BoardModels.h"
#include "content/ui/GameSprites.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/StartupTimeline.h"
#include "engine/math/Euler.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Texture.h"
#include "engine/ui/ImageLoader.h"

namespace content {

namespace {

// Where the studio camera looks: the middle of a board (its nose at z = -1, its tail near z = 0.85).
constexpr engine::Vector3 kBoardMiddle{0.0f, -0.05f, -0.08f};

// A key light from above and in front, and a camera 2.75 m away that sees the board from its side and well
// above (its deck shows), its nose towards the picture's left, filling most of the picture's width.
void BuildStudio(engine::Scene& studio) {
    auto& light = studio.CreateGameObject("KeyLight");
    light.transform().SetRotation(engine::EulerToQuaternion({55.0f, -30.0f, 0.0f}));
    auto& key = light.AddComponent<engine::Light>();
    key.color = {1.0f, 0.96f, 0.9f, 1.0f};
    key.intensity = 1.2f;

    auto& eye = studio.CreateGameObject("StudioCamera");
    // The rotation swings a 2.75 long arm about the board's middle, so changing its angles moves
    // the camera round the board at the same distance, and the look rotation keeps it aimed at the
    // middle.
    const engine::Vector3 at =
        kBoardMiddle + engine::EulerToQuaternion({58.0f, -66.0f, 0.0f}) * engine::Vector3(0.0f, 0.0f, -2.75f);
    eye.transform().SetPositionAndRotation(at, engine::LookRotation(kBoardMiddle - at));
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = 30.0f;
    camera.nearClipPlane = 0.1f;
    camera.farClipPlane = 20.0f;
    camera.clearMode = engine::CameraClear::Color;
    // Alpha 0 leaves the picture transparent around the board.
    camera.backgroundColor = {0.0f, 0.0f, 0.0f, 0.0f};
}

// The constructor and Draw both go through this list, so texture i belongs to board i. A board
// added here gets its texture and its drawing together.
constexpr game::BoardType kStoreOrder[] = {game::BoardType::First, game::BoardType::Second,
                                           game::BoardType::Third, game::BoardType::Fourth,
                                           game::BoardType::Fifth};

}  // namespace

BoardPictures::BoardPictures() {
    for (game::BoardType board : kStoreOrder)
        textures_.push_back(std::make_shared<engine::Texture>(kBoardPictureWidth, kBoardPictureHeight,
                                                              engine::Texture::Format::Rgba8,
                                                              GameSprites::BoardSprite(board)));
}

// Const because only the pixels behind the shared pointers change; the list of textures stays as
// the constructor made it.
void BoardPictures::Draw(engine::RenderDevice& device) const {
    const engine::StartupTimeline::Span span("board pictures");
    engine::Scene studio;
    BuildStudio(studio);
    const engine::Camera& camera = *studio.Find("StudioCamera")->GetComponent<engine::Camera>();
    engine::Graphics graphics(device);
    for (std::size_t i = 0; i < textures_.size(); ++i) {
        engine::GameObject& model = studio.Instantiate(BoardModel(kStoreOrder[i]));
        graphics.RenderToTexture(studio, camera, *textures_[i]);
        // The model must be gone at once: the next one is built in the same place within this
        // loop, and a leftover would show up in its picture.
        studio.DestroyImmediate(model);
    }
}

std::vector<engine::Sprite> BoardPictures::Sprites() const {
    std::vector<engine::Sprite> sprites;
    for (const auto& texture : textures_)
        sprites.push_back(engine::ImageLoader::WholeSprite(texture, texture->name()));
    return sprites;
}

std::vector<engine::Sprite> RenderBoardPictures(engine::RenderDevice& device) {
    const BoardPictures pictures;
    pictures.Draw(device);
    return pictures.Sprites();
}

}  // namespace content
