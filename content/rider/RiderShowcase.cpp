/*
 * Sets up a small scene that shows the rider on a chosen board in a chosen animation state. It
 * sets the fog, light and floor, then places the board with the body under it in the hierarchy,
 * and finally aims a camera at them. The state is not forced: parameters are set, and the animator
 * travels there through its normal transitions.
 */
#include "content/rider/RiderShowcase.h"

#include "content/rider/BoardModels.h"
#include "content/rider/RiderAnimator.h"
#include "content/rider/RiderBody.h"
#include "engine/core/GameObject.h"
#include "engine/math/Euler.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace content {

void BuildRiderShowcase(engine::Scene& scene, const RiderShowcaseOptions& options) {
    engine::RenderSettings& look = engine::RenderSettings::current();
    look.fogColor = {0.04f, 0.02f, 0.1f, 1.0f};
    look.fogStart = 10.0f;
    look.fogEnd = 40.0f;
    auto& light = scene.CreateGameObject("KeyLight");
    light.transform().SetRotation(engine::EulerToQuaternion({45.0f, -35.0f, 0.0f}));
    light.AddComponent<engine::Light>().color = {1.0f, 0.94f, 0.88f};

    auto floorMaterial = std::make_shared<engine::Material>(engine::ShaderKind::Standard, "Floor");
    floorMaterial->SetColor(engine::Color(0.12f, 0.1f, 0.2f));
    auto& floor = scene.CreateGameObject("Floor");
    // The box is 0.1 thick, so its top lies at -0.4, which is 0.65 below the board's origin.
    floor.transform().SetPosition({0.0f, -0.45f, 0.0f});
    floor.AddComponent<engine::MeshRenderer>(engine::MeshBuilder::Box({12.0f, 0.1f, 12.0f}), floorMaterial);

    auto& board = scene.CreateGameObject("Board");
    board.transform().SetPosition({0.0f, 0.25f, 0.0f});
    scene.Instantiate(BoardModel(static_cast<game::BoardType>(options.board)), &board.transform());
    RiderBody body =
        BuildRiderBody(scene, &board.transform(), kRiderStanceYaw, engine::Color(0.3f, 0.85f, 1.0f));
    body.animator->SetController(LoadRiderAnimator());
    // The parameters that lead the animator to the state asked for.
    const std::string& state = options.state;
    // Any name other than "stand" sets this, because the leans can be reached only from the idle
    // state. A name that matches none of the tests below therefore ends in idle.
    if (state != "stand") body.animator->SetBool("board_idle", true);
    if (state == "lean_left") body.animator->SetInteger("incline", 1);
    if (state == "lean_right") body.animator->SetInteger("incline", 2);
    // The dance follows only from the jump, so it needs both flags. With "jump_exit" alone the
    // animator stops in the jump state.
    if (state == "jump_exit" || state == "dance") body.animator->SetBool("jump_exit", true);
    if (state == "dance") body.animator->SetBool("dance", true);

    const float yaw = options.cameraYaw;
    auto& cameraObject = scene.CreateGameObject("Camera");
    const engine::Vector3 target(0.0f, 0.9f, 0.0f);
    // Turning a fixed offset keeps the camera 3.6 units from the target at whatever yaw is asked
    // for.
    const engine::Vector3 eye =
        target + engine::EulerToQuaternion({12.0f, yaw, 0.0f}) * engine::Vector3(0, 0, -3.6f);
    cameraObject.transform().SetPosition(eye);
    cameraObject.transform().SetRotation(engine::LookRotation(target - eye));
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView = 45.0f;
    camera.clearMode = engine::CameraClear::Gradient;
    camera.gradientTop = {0.12f, 0.04f, 0.25f, 1.0f};
    // The backdrop's lower colour equals the fog's, so distant parts of the floor fade into it
    // without a visible edge.
    camera.gradientBottom = look.fogColor;
}

}  // namespace content
