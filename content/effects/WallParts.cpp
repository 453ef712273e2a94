/*
 * Assembles the parts of a smashable wall: the glass material, the bullet and the zone that
 * triggers the shot. ArmWall adds the zone to the wall, has BuildBullet make the bullet as the
 * wall's child, then gives the barrier pointers to the bullet's transform, sphere and sparks. The
 * barrier is wired last because it refers to parts that must exist by then. GlassMaterial is not
 * applied here, as ArmWall receives a panel renderer that is already made.
 */
#include "content/effects/WallParts.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/gameplay/BulletObject.h"

namespace content {

namespace {
constexpr float kBulletRadius = 0.3f;
}

// The glow follows the tint at 80 per cent, so a tint of (0.5, 1.0, 0.5) glows at (0.4, 0.8, 0.4);
// the rim colour is fixed whatever the tint.
std::shared_ptr<engine::Material> GlassMaterial(const engine::Color& tint, const engine::Color& edge) {
    auto glass = std::make_shared<engine::Material>(engine::ShaderKind::Standard, "Glass");
    glass->blendMode = engine::BlendMode::Alpha;
    // The panel is see-through, so its back faces can be seen and are drawn too.
    glass->cullBackFaces = false;
    glass->SetColor(tint);
    glass->SetColor("_EmissionColor", {tint.r * 0.8f, tint.g * 0.8f, tint.b * 0.8f, 1.0f});
    glass->SetColor("_RimColor", {0.85f, 1.0f, 1.0f, 1.0f});
    glass->SetFloat("_RimPower", 1.2f);
    glass->SetColor("_DissolveEdgeColor", edge);
    glass->SetFloat("_DissolveEdgeWidth", 0.12f);
    glass->SetFloat("_DissolveScale", 2.2f);
    return glass;
}

// Trigger, sparks and trail sit on the bullet object itself and move with it. The visible ball is
// a child object, so that the wall can handle it apart from them.
engine::GameObject& BuildBullet(engine::Scene& scene, engine::Transform& parent,
                                game::DependencyContainer* run) {
    engine::GameObject& bullet = scene.CreateGameObject("Bullet", &parent);
    auto& trigger = bullet.AddComponent<engine::SphereCollider>();
    trigger.SetRadius(kBulletRadius);
    trigger.SetIsTrigger(true);
    // Kinematic: its tween carries it, and its physics can be made with the wall (see DestructionBarrier).
    auto& body = bullet.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    body.SetIsKinematic(true);
    auto& behaviour = bullet.AddComponent<game::BulletObject>();
    behaviour.dependencyContainerSO = run;
    behaviour.SetRigidbodyBullet(&body);

    auto& sparks = bullet.AddComponent<engine::ParticleSystem>();
    sparks.main.duration = 1.0f;
    sparks.main.looping = true;
    sparks.main.playOnAwake = false;
    sparks.main.startLifetime = {0.15f, 0.35f};
    sparks.main.startSpeed = {0.5f, 2.0f};
    sparks.main.startSize = {0.1f, 0.25f};
    sparks.main.startColor = {engine::Color(1.0f, 0.9f, 0.5f), engine::Color(1.0f, 0.4f, 0.2f)};
    // In world space the sparks stay where they were emitted, so a moving bullet leaves them
    // behind it.
    sparks.main.simulationSpace = engine::SimulationSpace::World;
    // At 120 a second and at most 0.35 seconds of life, about 42 sparks are alive at once.
    sparks.emission.rateOverTime = 120.0f;
    sparks.shape.shape = engine::ParticleShape::Sphere;
    sparks.shape.radius = kBulletRadius;
    sparks.colorOverLifetime = engine::Gradient({1.5f, 1.5f, 1.5f, 1.0f}, {1.0f, 0.3f, 0.1f, 0.0f});
    auto sparkMaterial = std::make_shared<engine::Material>(engine::ShaderKind::Particle, "BulletSparks");
    sparkMaterial->blendMode = engine::BlendMode::Additive;
    sparks.SetSharedMaterial(std::move(sparkMaterial));
    // Has to come after the settings above, since those are what it reserves for.
    sparks.ReserveForSettings();  // the bullet wakes when its wall fires: no allocation then

    auto& trail = bullet.AddComponent<engine::TrailRenderer>();
    trail.SetSharedMaterial(std::make_shared<engine::Material>(engine::ShaderKind::Trail, "BulletTrail"));
    trail.time = 0.25f;
    // The bullet's diameter, 0.6, which the width curve then narrows to nothing.
    trail.widthMultiplier = 2.0f * kBulletRadius;
    trail.widthCurve = engine::Curve({{0.0f, 1.0f}, {1.0f, 0.0f}});
    trail.colorGradient = engine::Gradient({1.0f, 0.95f, 0.6f, 1.0f}, {1.0f, 0.3f, 0.1f, 0.0f});
    trail.ReserveForSettings();

    engine::GameObject& sphere = scene.CreateGameObject("Sphere", &bullet.transform());
    auto core = std::make_shared<engine::Material>(engine::ShaderKind::Neon, "BulletCore");
    core->SetColor({1.0f, 0.85f, 0.45f});
    core->SetFloat("_EmissionStrength", 3.0f);
    // The same radius as the trigger, so the ball that is seen is also the one that touches.
    sphere.AddComponent<engine::MeshRenderer>(engine::MeshBuilder::Sphere(kBulletRadius, 16, 10), core);
    return bullet;
}

// `wall` needs its final local position and rotation before this call: the zone's centre is worked
// out from them once and not again.
game::DestructionBarrier& ArmWall(engine::Scene& scene, engine::GameObject& wall, engine::MeshRenderer& panel,
                                  float tubeRadius, game::DependencyContainer* run) {
    // The zone is the whole tube in front of the wall: centred on the axis of the parent's (the level's)
    // frame.
    const engine::Vector3 at = wall.transform().localPosition();
    auto& zone = wall.AddComponent<engine::BoxCollider>();
    zone.SetIsTrigger(true);
    zone.SetSize({2.0f * tubeRadius, 2.0f * tubeRadius, kWallFiringDistance});
    // The offset is formed in the parent's frame and turned into the wall's own. An unrotated wall
    // at (2, 1, -50) gets the centre (-2, -1, 12): back on the tube's axis, with the box running
    // from the panel to 24 in front of it.
    zone.SetCenter(glm::inverse(wall.transform().localRotation()) *
                   engine::Vector3(-at.x, -at.y, kWallFiringDistance * 0.5f));

    engine::GameObject& bullet = BuildBullet(scene, wall.transform(), run);
    auto& barrier = wall.AddComponent<game::DestructionBarrier>();
    barrier.dependencyContainerSO = run;
    barrier.meshRenderer = panel;
    barrier.bulletTransform = bullet.transform();
    // Child 0 is the "Sphere" that BuildBullet makes; a child added there before it would be wired
    // in its place.
    barrier.bulletSphereObject = bullet.transform().GetChild(0)->gameObject();
    barrier.particleSystemBullet = bullet.GetComponent<engine::ParticleSystem>();
    // The bullet ends at the panel's centre, the wall's own position.
    barrier.bulletPointOffset = engine::Vector3(0.0f);
    return barrier;
}

}  // namespace content
