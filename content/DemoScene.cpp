/*
 * Builds a self-running scene out of primitives and moves it with four small components.
 * BuildDemoScene sets the global fog, then hangs the light, tube, dissolving shapes, rider, burst
 * and camera under one root. DemoRider writes the rider's transform each update, and FollowCamera
 * and BurstTimer read that transform to place themselves, so the rider has to be built before
 * both. Dissolver depends on nothing but the clock and its own phase.
 */
#include "content/DemoScene.h"

#include <cmath>
#include <memory>

#include "engine/core/Time.h"
#include "engine/math/Euler.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TrailRenderer.h"

namespace content {

namespace {

using engine::Color;
using engine::Vector3;

constexpr float kTubeRadius = 4.0f;
// Keep this a multiple of 10: BuildTube divides it by the segment length and drops the remainder.
constexpr float kTubeLength = 240.0f;
constexpr float kSpeed = 9.0f;

// Races along +z near the bottom of the tube, weaving from side to side, and starts over at the far end.
class DemoRider : public engine::Component {
  public:
    void Update() override {
        // Wraps at 240 - 40 = 200, so 40 units of tube still lie ahead of the rider when it jumps
        // back. At speed 9 a lap takes about 22 seconds.
        distance_ = std::fmod(distance_ + kSpeed * engine::Time::deltaTime(), kTubeLength - 40.0f);
        const float sway = std::sin(engine::Time::time() * 1.3f) * 1.6f;
        transform().SetPosition({sway, -2.6f, distance_});
        // Roll follows the sideways offset, not the sideways speed: at the full sway of 1.6 the
        // board tilts 12.8 degrees, and it is level when crossing the middle.
        transform().SetRotation(engine::EulerToQuaternion({0.0f, 0.0f, -sway * 8.0f}));
    }

  private:
    float distance_ = 0.0f;
};

// Keeps the camera behind and above its target, easing towards it.
class FollowCamera : public engine::Component {
  public:
    explicit FollowCamera(engine::Transform& target) : target_(target) {}
    void LateUpdate() override {
        const Vector3 wanted = target_->position() + Vector3{0.0f, 2.2f, -6.5f};
        // The exponential makes the easing independent of frame rate: one step of 1/60 s covers
        // about 12.5% of the gap, and two steps of half that time cover the same share.
        const float ease = 1.0f - std::exp(-8.0f * engine::Time::deltaTime());
        const Vector3 at = transform().position() + (wanted - transform().position()) * ease;
        // The x pulled in by 0.6 is stored, so the next frame eases from it and the camera stays
        // closer to the tube's axis than the rider. Taking z straight from the target also lets
        // the camera jump along when the rider starts over.
        transform().SetPosition({at.x * 0.6f, at.y, wanted.z});  // no lag along the tube: the rider stays put
        transform().SetRotation(engine::LookRotation(target_->position() + Vector3{0, 0.6f, 6.0f} - at));
    }

  private:
    engine::Ref<engine::Transform> target_;
};

// Dissolves its renderer out and in again, forever, starting at `phase` seconds into the cycle.
class Dissolver : public engine::Component {
  public:
    explicit Dissolver(float phase) : phase_(phase) {}
    void Update() override {
        const float t = std::fmod(engine::Time::time() + phase_, 4.0f) / 4.0f;  // 0..1 per cycle
        // The scale and offset overshoot 0..1 so that the clamp holds both ends for about 0.75 s
        // of the 4 s cycle. At t = 0 the sum is 1.3, clamped to 1; at t = 0.5 it is -0.3, clamped
        // to 0. Both ends of the cycle give 1, so the wrap shows no jump.
        const float amount = std::clamp(1.6f * std::abs(2.0f * t - 1.0f) - 0.3f, 0.0f, 1.0f);
        // Needs a MeshRenderer on the same object. BuildDissolvers gives every shape the same
        // material but a different phase, so this relies on material() being separate for each
        // renderer.
        GetComponent<engine::MeshRenderer>()->material().SetFloat("_DissolveAmount", 1.0f - amount);
        transform().SetLocalEulerAngles({0.0f, engine::Time::time() * 40.0f + phase_ * 90.0f, 0.0f});
    }

  private:
    float phase_;
};

// Replays its particle system ahead of the rider every `interval` seconds.
class BurstTimer : public engine::Component {
  public:
    BurstTimer(engine::Transform& rider, float interval) : rider_(rider), interval_(interval) {}
    void Update() override {
        wait_ -= engine::Time::deltaTime();
        if (wait_ > 0.0f) return;
        // Adding the interval instead of assigning it carries the overshoot over: a wait of -0.01
        // becomes 1.49, so the bursts keep their average pace.
        wait_ += interval_;
        transform().SetPosition(rider_->position() + Vector3{0.0f, 1.5f, 6.0f});
        GetComponent<engine::ParticleSystem>()->Play();
    }

  private:
    engine::Ref<engine::Transform> rider_;
    float interval_;
    float wait_ = 0.2f;
};

std::shared_ptr<engine::Material> Neon(const Color& color, float strength) {
    auto m = std::make_shared<engine::Material>(engine::ShaderKind::Neon, "Neon");
    m->SetColor(color);
    m->SetFloat("_EmissionStrength", strength);
    return m;
}

void BuildTube(engine::Scene& scene, engine::Transform& root) {
    auto wall = std::make_shared<engine::Material>(engine::ShaderKind::Standard, "TubeWall");
    wall->SetColor({0.22f, 0.16f, 0.38f});
    wall->SetColor("_RimColor", {0.5f, 0.3f, 1.0f, 0.35f});
    const auto segment = engine::MeshBuilder::Tube(kTubeRadius, kTubeRadius + 0.4f, 10.0f, 360.0f, 40);
    const auto ring = engine::MeshBuilder::Torus(kTubeRadius - 0.05f, 0.09f, 48, 8);
    const auto cyan = Neon({0.1f, 0.9f, 1.0f}, 2.5f);
    const auto pink = Neon({1.0f, 0.15f, 0.7f}, 2.5f);
    // 24 pieces at z = 5, 15 up to 235, spaced by the segment length so that they join. All share
    // one mesh and one material, so editing either changes the whole tube.
    for (int i = 0; i < static_cast<int>(kTubeLength / 10.0f); ++i) {
        const float z = 5.0f + 10.0f * static_cast<float>(i);
        auto& piece = scene.CreateGameObject("TubeSegment", &root);
        piece.transform().SetPosition({0.0f, 0.0f, z});
        piece.AddComponent<engine::MeshRenderer>(segment, wall);
        for (int k = 0; k < 2; ++k) {
            auto& neon = scene.CreateGameObject("NeonRing", &root);
            neon.transform().SetPosition({0.0f, 0.0f, z - 5.0f + 5.0f * static_cast<float>(k)});
            // Rings stand every 5 units, and the colours run cyan, pink, pink, cyan, cyan: the
            // last ring of a segment matches the first of the next.
            neon.AddComponent<engine::MeshRenderer>(ring, (i + k) % 2 == 0 ? cyan : pink);
        }
    }
}

void BuildDissolvers(engine::Scene& scene, engine::Transform& root) {
    auto gold = std::make_shared<engine::Material>(engine::ShaderKind::Standard, "Dissolving");
    gold->SetColor({1.0f, 0.7f, 0.25f});
    gold->SetColor("_DissolveEdgeColor", {1.0f, 0.35f, 0.05f});
    // Deduced as an initializer_list, so the three builders must return the same type, and
    // elements are reached through begin() because it has no index operator.
    const auto shapes = {engine::MeshBuilder::Sphere(0.9f),
                         engine::MeshBuilder::RoundedBox({1.6f, 1.6f, 1.6f}, 0.3f),
                         engine::MeshBuilder::Capsule(0.6f, 2.0f)};
    int n = 0;
    // Places 30 shapes, from z = 12 to z = 215, on alternating sides. Shape and height both cycle
    // with n % 3, so every sphere sits at -1.2, every box at -0.6 and every capsule at 0.
    for (float z = 12.0f; z < kTubeLength - 20.0f; z += 7.0f, ++n) {
        auto& object = scene.CreateGameObject("Dissolver", &root);
        object.transform().SetPosition(
            {n % 2 == 0 ? -2.2f : 2.2f, -1.2f + 0.6f * static_cast<float>(n % 3), z});
        object.AddComponent<engine::MeshRenderer>(*(shapes.begin() + n % 3), gold);
        object.AddComponent<Dissolver>(static_cast<float>(n) * 0.9f);
    }
}

engine::Transform& BuildRider(engine::Scene& scene, engine::Transform& root) {
    auto& rider = scene.CreateGameObject("Rider", &root);
    auto body = std::make_shared<engine::Material>(engine::ShaderKind::Standard, "Rider");
    body->SetColor({0.55f, 0.6f, 0.7f});
    body->SetColor("_EmissionColor", {0.05f, 0.2f, 0.3f});
    rider.AddComponent<engine::MeshRenderer>(engine::MeshBuilder::RoundedBox({1.2f, 0.25f, 2.4f}, 0.1f),
                                             body);
    rider.AddComponent<DemoRider>();
    auto& trail = rider.AddComponent<engine::TrailRenderer>();
    trail.SetSharedMaterial(std::make_shared<engine::Material>(engine::ShaderKind::Trail, "Trail"));
    // At the rider's speed of 9, 0.6 s of trail is about 5.4 units long.
    trail.time = 0.6f;
    trail.widthMultiplier = 0.9f;
    trail.widthCurve = engine::Curve({{0.0f, 1.0f}, {1.0f, 0.1f}});
    trail.colorGradient = engine::Gradient({0.2f, 1.0f, 1.0f, 1.0f}, {0.6f, 0.1f, 1.0f, 0.0f});
    return rider.transform();
}

void BuildBurst(engine::Scene& scene, engine::Transform& root, engine::Transform& rider) {
    auto& burst = scene.CreateGameObject("Burst", &root);
    auto& particles = burst.AddComponent<engine::ParticleSystem>();
    particles.main.duration = 1.0f;
    particles.main.looping = false;
    // BurstTimer moves the emitter before it calls Play, so nothing may be emitted earlier.
    particles.main.playOnAwake = false;
    // The longest life, 1.3 s, is shorter than the 1.5 s between bursts, so one burst is gone
    // before the next begins.
    particles.main.startLifetime = {0.6f, 1.3f};
    particles.main.startSpeed = {2.0f, 6.0f};
    particles.main.startSize = {0.2f, 0.5f};
    particles.main.startColor = {Color(1.0f, 0.8f, 0.3f), Color(1.0f, 0.3f, 0.6f)};
    particles.main.gravityModifier = 0.4f;
    // World space leaves flying sparks where they are while the emitter moves.
    particles.main.simulationSpace = engine::SimulationSpace::World;
    particles.emission.rateOverTime = 0.0f;
    particles.emission.bursts = {{0.0f, 80}};
    particles.shape.shape = engine::ParticleShape::Sphere;
    particles.shape.radius = 0.3f;
    particles.colorOverLifetime = engine::Gradient({1.5f, 1.5f, 1.5f, 1.0f}, {1.0f, 0.2f, 0.6f, 0.0f});
    particles.sizeOverLifetime = engine::Curve({{0.0f, 1.0f}, {1.0f, 0.3f}});
    particles.SetSharedMaterial(std::make_shared<engine::Material>(engine::ShaderKind::Particle, "Sparks"));
    burst.AddComponent<BurstTimer>(rider, 1.5f);
}

}  // namespace

engine::GameObject& BuildDemoScene(engine::Scene& scene) {
    // These settings are global, not part of the returned root: whoever removes the demo must
    // reset them separately, as the frame benchmark does.
    engine::RenderSettings& look = engine::RenderSettings::current();
    look.fogColor = {0.04f, 0.02f, 0.1f, 1.0f};
    look.fogStart = 8.0f;
    look.fogEnd = 55.0f;

    auto& root = scene.CreateGameObject("Demo");
    auto& light = scene.CreateGameObject("KeyLight", &root.transform());
    light.transform().SetRotation(engine::EulerToQuaternion({50.0f, -30.0f, 0.0f}));
    light.AddComponent<engine::Light>().color = {1.0f, 0.92f, 0.85f};

    BuildTube(scene, root.transform());
    BuildDissolvers(scene, root.transform());
    engine::Transform& rider = BuildRider(scene, root.transform());
    BuildBurst(scene, root.transform(), rider);

    auto& cameraObject = scene.CreateGameObject("MainCamera", &root.transform());
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView = 62.0f;
    camera.farClipPlane = 120.0f;
    camera.clearMode = engine::CameraClear::Gradient;
    camera.gradientTop = {0.1f, 0.03f, 0.22f, 1.0f};
    // Matching the fog colour lets the distant tube fade into the background; the fog must
    // therefore be set first.
    camera.gradientBottom = look.fogColor;
    cameraObject.AddComponent<FollowCamera>(rider);
    return root;
}

}  // namespace content
