/*
 * Builds the rider and sets up the camera that follows it. BuildRider first puts the board models
 * into the store, loads the animator, and then instantiates a prefab whose factory is
 * BuildRiderTree. That function makes the player root with its trigger, the board, the camera
 * target, the two motion effects and the body, and finally adds the PlayerController that is
 * pointed at them. BuildCameraRig is separate and works on the main camera that the assets already
 * hold.
 */
#include "content/rider/Rider.h"

#include "content/rider/BoardModels.h"
#include "content/rider/RiderAnimator.h"
#include "content/rider/RiderBody.h"
#include "content/rider/RiderTuning.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/Tags.h"
#include "game/gameplay/CameraController.h"
#include "game/gameplay/ZedavavoController.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

const Color kSuitGlow(0.3f, 0.85f, 1.0f);

// A soft white wake under the board, on while the body is shown.
engine::TrailRenderer& BuildWake(engine::Scene& scene, engine::Transform& board) {
    GameObject& object = scene.CreateGameObject("Wake", &board);
    object.transform().SetLocalPosition({0.0f, -0.1f, 0.6f});
    auto& trail = object.AddComponent<engine::TrailRenderer>();
    auto material = std::make_shared<engine::Material>(engine::ShaderKind::Trail, "Wake");
    material->blendMode = engine::BlendMode::Additive;
    material->SetColor(Color(0.6f, 0.8f, 1.0f, 0.35f));
    trail.SetSharedMaterials({material});
    // At 25 units per second, 0.2 s leaves a wake about 5 units long; with a point every 0.3 units
    // that is some 16 points.
    trail.time = 0.2f;
    trail.widthMultiplier = 0.5f;
    // The curve scales the multiplier, so the width goes from 0.5 to 0.15 while the gradient fades
    // the wake out.
    trail.widthCurve = engine::Curve({{0.0f, 1.0f}, {1.0f, 0.3f}});
    trail.colorGradient = engine::Gradient(Color(1.0f, 1.0f, 1.0f, 1.0f), Color(1.0f, 1.0f, 1.0f, 0.0f));
    trail.minVertexDistance = 0.3f;
    return trail;
}

// Streaks streaming past the camera out of the tube ahead, while the rider moves: each is stretched along
// its flight, so the faster lines are the longer ones.
engine::ParticleSystem& BuildSpeedLines(engine::Scene& scene, engine::Transform& root) {
    GameObject& object = scene.CreateGameObject("SpeedLines", &root);
    object.transform().SetLocalPosition({0.0f, 0.0f, -22.0f});  // ahead; the root's +z points back
    auto& lines = object.AddComponent<engine::ParticleSystem>();
    lines.main.duration = 1.0f;
    // Even the slowest, shortest-lived streak covers 55 × 0.4 = 22 units, just the distance from
    // the emitter back to the rider; the longest flight is 70 × 0.5 = 35. A shorter life or lower
    // speed would let streaks vanish ahead of the rider.
    lines.main.startLifetime = {0.4f, 0.5f};
    lines.main.startSpeed = {55.0f, 70.0f};
    lines.main.startSize = {0.04f, 0.08f};
    lines.main.startColor = {Color(0.7f, 0.9f, 1.0f, 0.6f), Color(1.0f, 1.0f, 1.0f, 0.9f)};
    // Local space carries the streaks along with the root, so their speeds are relative to the
    // rider.
    lines.main.simulationSpace = engine::SimulationSpace::Local;
    lines.main.maxParticles = 160;
    lines.main.playOnAwake = false;
    // With lives of 0.4 to 0.5 s, about 88 to 110 streaks exist at a time, under the cap of 160.
    lines.emission.rateOverTime = 220.0f;
    lines.shape.shape = engine::ParticleShape::Cone;
    lines.shape.radius = 5.6f;
    // No spread: the streaks fly parallel to the axis and keep the distance from it at which they
    // start, at most 5.6.
    lines.shape.angle = 0.0f;
    lines.renderer.renderMode = engine::ParticleRenderMode::Stretch;
    lines.renderer.velocityScale = 0.05f;  // 55–70 m/s: streaks of about 3 to 3.5 m
    auto material = std::make_shared<engine::Material>(engine::ShaderKind::Particle, "SpeedLines");
    material->blendMode = engine::BlendMode::Additive;
    lines.SetSharedMaterials({material});
    return lines;
}

GameObject& BuildRiderTree(engine::Scene& scene, engine::Transform* parent, const SceneAssets& assets,
                           std::shared_ptr<const engine::AnimatorController> animator) {
    GameObject& root = scene.CreateGameObject("Player", parent);
    root.SetTag(std::string(game::Tags::Player));
    auto& rootBody = root.AddComponent<engine::Rigidbody>();
    // Kinematic, so the root goes where code puts it and forces do not push it.
    rootBody.SetIsKinematic(true);
    rootBody.SetUseGravity(false);
    // The rider's trigger: the board's length and the rider's width, from the soles down through the fins.
    // Obstacles cross the tube from wall to wall, so whatever stands in the rider's way meets it here; the
    // body's own colliders stay clear of it, so a ride costs no trigger tests against the rider itself.
    auto& trigger = root.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetSize({0.9f, 0.5f, 1.9f});
    // The box is 0.5 tall and centred 0.2 below the deck, so it reaches from 0.05 above the deck's
    // top to 0.45 beneath it.
    trigger.SetCenter({0.0f, -tuning::kBoardDepth - 0.2f, 0.0f});

    GameObject& board = scene.CreateGameObject("Board", &root.transform());
    // The board hangs below the root's origin, so rolling the root about z swings the board round
    // the tube instead of spinning it in place.
    board.transform().SetLocalPosition({0.0f, -tuning::kBoardDepth, 0.0f});
    auto& switcher = board.AddComponent<game::ZedavavoController>();
    switcher.storeStorageSO = assets.storeStorage;
    switcher.playerStorageSO = assets.playerStorage;

    GameObject& target = scene.CreateGameObject("CameraTarget", &root.transform());
    target.transform().SetLocalPosition(
        {0.0f, -tuning::kBoardDepth + tuning::kCameraAbove, tuning::kCameraBehind});
    // The target is a child of the root and rolls with it. The half turn makes it look toward -z,
    // the way the rider travels, since an unturned object faces +z.
    target.transform().SetLocalEulerAngles({tuning::kCameraPitch, 180.0f, 0.0f});

    engine::TrailRenderer& wake = BuildWake(scene, board.transform());
    engine::ParticleSystem& speedLines = BuildSpeedLines(scene, root.transform());

    RiderBody body = BuildRiderBody(scene, nullptr, kRiderStanceYaw, kSuitGlow);
    body.animator->SetController(std::move(animator));

    // Added after the other parts because it is given pointers to them. Those to the target, wake,
    // board and speed lines do not own anything, so these objects have to live as long as the
    // controller uses them.
    auto& rider = root.AddComponent<game::PlayerController>();
    rider.dependencyContainerSO = assets.dependencyContainer;
    rider.moveSpeed = tuning::kCruiseSpeed;
    rider.rotateSpeed = tuning::kRollFollow;
    rider.destructionForce = tuning::kDestructionForce;
    rider.currentHorizontalSensetivity = tuning::kSensitivity;
    rider.maxAngleRotate = tuning::kBoardTilt;
    rider.rotateSpeedZedAvavo = tuning::kBoardTiltFollow;
    rider.cameraTarget = &target.transform();
    rider.playerBodyRigidbody = body.root;
    rider.ragdollRigidbodys = body.ragdoll;
    rider.trail = &wake;
    rider.zedavavoTransform = &board.transform();
    rider.particleSystemSpeed = &speedLines;
    rider.meshRenderersPlayerBody = {body.skin};
    return root;
}

}  // namespace

game::PlayerController& BuildRider(engine::Scene& scene, const SceneAssets& assets) {
    // Runs before the tree is built, so the store handed to the board's ZedavavoController already
    // has its models. It changes the shared store itself, and the pointer must not be null.
    FillBoardModels(*assets.storeStorage);
    auto animator = LoadRiderAnimator();
    // The factory holds `assets` by reference, which is sound because the prefab is a temporary of
    // this statement; the animator is shared by value.
    GameObject& root = scene.Instantiate(
        engine::Prefab("Rider",
                       [&assets, animator](engine::Scene& s, engine::Transform* parent) -> GameObject& {
                           return BuildRiderTree(s, parent, assets, animator);
                       }),
        nullptr);
    // Relies on BuildRiderTree adding the PlayerController to the root itself and not to a child.
    return *root.GetComponent<game::PlayerController>();
}

game::CameraController& BuildCameraRig(const SceneAssets& assets) {
    assets.mainCamera->fieldOfView = tuning::kFieldOfView;
    // Each call adds another CameraController to the same camera, so call this once per camera.
    // The main camera must already be set in the assets.
    auto& rig = assets.mainCamera->gameObject().AddComponent<game::CameraController>();
    rig.cameraTargetSpeed = tuning::kCameraFollow;
    rig.cameraTargetSpeedRotation = tuning::kCameraFollowRotation;
    return rig;
}

}  // namespace content
