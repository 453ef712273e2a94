/*
 * Turns a small table of burst settings into prefabs and fills a pool with them. Each table row
 * becomes a template whose factory builds a fresh object with its particle system and a type tag.
 * The pool receives the templates first and is then asked for copies by type, so playing an effect
 * early in a run need not build one.
 */
#include "content/effects/ParticleEffects.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/ParticleObject.h"

namespace content {

namespace {

using engine::Color;
using engine::ParticleSystem;

// A one-shot burst in world space, all particles emitted at once.
struct BurstLook {
    // Rows of the table fill this struct by position, so the order of the fields must match the
    // order of the values there.
    float duration;
    engine::MinMaxFloat lifetime, speed, size;
    engine::MinMaxColor color;
    // Serves as both the burst's size and the particle limit, so one whole burst fits but a second
    // one cannot overlap it in full.
    int count;
    float radius;
    // Scales gravity; a negative value makes the particles rise.
    float gravity;
    engine::Gradient overLife;
    engine::Curve sizeOverLife;
};

void AddBurst(engine::GameObject& object, const BurstLook& look, engine::BlendMode blend) {
    auto& particles = object.AddComponent<ParticleSystem>();
    particles.main.duration = look.duration;
    particles.main.looping = false;
    // A pooled copy is created long before it is needed, so it must stay quiet until it is played.
    particles.main.playOnAwake = false;
    particles.main.startLifetime = look.lifetime;
    particles.main.startSpeed = look.speed;
    particles.main.startSize = look.size;
    particles.main.startColor = look.color;
    particles.main.gravityModifier = look.gravity;
    // Particles already in flight stay where they were emitted even if the pooled object is moved.
    particles.main.simulationSpace = engine::SimulationSpace::World;
    particles.main.maxParticles = look.count;
    // No steady emission: the burst at time 0 is the only source. In both effects the longest
    // lifetime equals the duration, so the last particle is gone when the system's time is up.
    particles.emission.rateOverTime = 0.0f;
    particles.emission.bursts = {{0.0f, look.count}};
    particles.shape.shape = engine::ParticleShape::Sphere;
    particles.shape.radius = look.radius;
    particles.colorOverLifetime = look.overLife;
    particles.sizeOverLifetime = look.sizeOverLife;
    auto material = std::make_shared<engine::Material>(engine::ShaderKind::Particle, "Sparks");
    material->blendMode = blend;
    particles.SetSharedMaterial(std::move(material));
}

// One effect of the pool: its type, its object's name and its burst.
struct Effect {
    game::ParticleType type;
    const char* name;
    BurstLook look;
};

std::vector<Effect> Effects() {
    return {
        // A small golden twinkle that rises a little.
        {game::ParticleType::Coin,
         "CoinSparkle",
         {0.5f,
          {0.3f, 0.5f},
          {2.0f, 4.5f},
          {0.12f, 0.3f},
          {Color(1.0f, 0.85f, 0.3f), Color(1.0f, 1.0f, 0.7f)},
          24,
          0.3f,
          -0.3f,
          engine::Gradient({2.0f, 1.8f, 1.0f, 1.0f}, {1.0f, 0.5f, 0.1f, 0.0f}),
          engine::Curve({{0.0f, 1.0f}, {1.0f, 0.1f}})}},
        // Glass shards and hot sparks flying off in every direction.
        {game::ParticleType::Explosion,
         "Explosion",
         {1.0f,
          {0.5f, 1.0f},
          {6.0f, 14.0f},
          {0.15f, 0.45f},
          {Color(0.4f, 1.0f, 1.0f), Color(1.0f, 0.5f, 0.9f)},
          90,
          0.8f,
          0.6f,
          engine::Gradient({2.0f, 2.0f, 2.0f, 1.0f}, {0.6f, 0.2f, 1.0f, 0.0f}),
          engine::Curve({{0.0f, 1.0f}, {1.0f, 0.2f}})}},
    };
}

engine::Prefab Template(const Effect& effect) {
    // The factory captures the effect by value, because it runs later, when the row it was made
    // from no longer exists.
    return engine::Prefab(effect.name,
                          [effect](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                              engine::GameObject& root = scene.CreateGameObject(effect.name, parent);
                              AddBurst(root, effect.look, engine::BlendMode::Additive);
                              root.AddComponent<game::ParticleObject>().particleType = effect.type;
                              return root;
                          });
}

}  // namespace

std::vector<game::ParticleTemplate> ParticleTemplates() {
    std::vector<game::ParticleTemplate> templates;
    for (const Effect& effect : Effects()) templates.push_back({effect.type, Template(effect)});
    return templates;
}

game::ParticleController& BuildParticlePool(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject& object = scene.CreateGameObject("ParticleController", parent);
    auto& pool = object.AddComponent<game::ParticleController>();
    // The templates must be in place before the first CreateParticle, which is given only a type.
    // The loop walks the pool's own list, so creating a copy must not change that list.
    pool.particlePrefab = ParticleTemplates();
    for (const game::ParticleTemplate& effect : pool.particlePrefab) {
        for (int i = 0; i < 2; ++i) pool.CreateParticle(effect.Type());
    }
    return pool;
}

}  // namespace content
