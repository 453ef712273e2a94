#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
constexpr float kShortestCycle = 0.05f;  // shorter cycles are taken as this long
}  // namespace

// Constructor and destructor are defined here because the unique_ptr needs the complete Mesh type,
// which the header only forward declares.
ParticleSystem::ParticleSystem() : mesh_(std::make_unique<Mesh>("Particles")) {}
ParticleSystem::~ParticleSystem() = default;

// Both ends can be returned. Equal bounds give that constant but still use up one draw, so turning
// a range into a constant leaves the later draws unchanged.
float ParticleSystem::Uniform(float lo, float hi) {
    const float unit = static_cast<float>(random_() - std::minstd_rand::min()) /
                       static_cast<float>(std::minstd_rand::max() - std::minstd_rand::min());
    return lo + (hi - lo) * unit;
}

void ParticleSystem::Play() {
    time_ = 0.0f;
    emitCarry_ = 0.0f;
    playing_ = true;
    emitting_ = true;
    // Bursts at time 0 fire at once, so that a burst shows in the frame Play was called.
    for (const Burst& b : emission.bursts) {
        if (b.time <= 0.0f) Emit(b.count);
    }
}

void ParticleSystem::Stop() {
    playing_ = false;
    emitting_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
    RebuildMesh();
}

// A zero or negative count emits nothing.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && particleCount() < main.maxParticles; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    Vector3 position{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
    const float angle = Uniform(0.0f, 2.0f * Mathf::PI);
    switch (shape.shape) {
        case ParticleShape::Sphere: {
            // A uniform z with a uniform angle spreads directions evenly over the sphere; two
            // uniform angles would crowd the poles.
            const float z = Uniform(-1.0f, 1.0f);
            const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
            direction = {r * std::cos(angle), r * std::sin(angle), z};
            // The cube root fills the volume evenly: a draw of 0.125 lands at half the radius,
            // which encloses an eighth of the volume.
            position = direction * shape.radius * std::cbrt(Uniform(0.0f, 1.0f));
            break;
        }
        case ParticleShape::Cone: {
            // One draw sets both offset and tilt, so particles nearer the rim lean further out.
            // With radius 1 and angle 25, a spread of 0.25 starts at 0.5 and tilts 12.5 degrees.
            const float spread = Uniform(0.0f, 1.0f);
            const float r = shape.radius * std::sqrt(spread);
            position = {r * std::cos(angle), r * std::sin(angle), 0.0f};
            const float tilt = shape.angle * Mathf::Deg2Rad * std::sqrt(spread);
            direction = {std::sin(tilt) * std::cos(angle), std::sin(tilt) * std::sin(angle), std::cos(tilt)};
            break;
        }
        case ParticleShape::Circle: {
            direction = {std::cos(angle), std::sin(angle), 0.0f};
            position = direction * shape.radius * std::sqrt(Uniform(0.0f, 1.0f));
            break;
        }
    }
    Particle p;
    p.velocity = direction * Uniform(main.startSpeed.min, main.startSpeed.max);
    p.position = position;
    // World particles take the emitter's pose once, at birth; local ones stay untransformed and
    // get it from the model matrix in CollectDraws.
    if (main.simulationSpace == SimulationSpace::World) {
        p.position = transform().TransformPoint(position);
        p.velocity = transform().TransformDirection(p.velocity);
    }
    p.age = 0.0f;
    // The lower limit keeps age / lifetime in RebuildMesh from dividing by zero.
    p.lifetime = std::max(Uniform(main.startLifetime.min, main.startLifetime.max), 1e-4f);
    p.size = Uniform(main.startSize.min, main.startSize.max);
    p.color = Lerp(main.startColor.min, main.startColor.max, Uniform(0.0f, 1.0f));
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (!emitting_ && particles_.empty()) {  // idle: nothing to age, emit or draw
        playing_ = false;
        if (!mesh_->positions.empty()) RebuildMesh();
        return;
    }
    if (dt < 0.0f) dt = 0.0f;
    Vector3 gravity{0.0f, -kGravity * main.gravityModifier * dt, 0.0f};
    if (main.simulationSpace == SimulationSpace::Local)
        gravity = transform().InverseTransformDirection(gravity);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity += gravity;
        p.position += p.velocity * dt;
        if (kept != i) particles_[kept] = p;  // closing the gap a dead one left
        ++kept;
    }
    particles_.resize(kept);

    // Emission over the step, cycle by cycle.
    const float duration = std::max(main.duration, kShortestCycle);
    float left = dt;
    while (emitting_ && left > 0.0f) {
        const float step = std::min(left, std::max(duration - time_, 0.0f));
        const float from = time_, to = time_ + step;
        for (const Burst& b : emission.bursts) {
            if (b.time > from && b.time <= to) Emit(b.count);
        }
        emitCarry_ += emission.rateOverTime * step;
        const int count = static_cast<int>(std::floor(emitCarry_));
        emitCarry_ -= static_cast<float>(count);
        Emit(count);
        time_ = to;
        left -= step;
        if (time_ >= duration) {
            if (!main.looping) {
                emitting_ = false;
                break;
            }
            time_ = 0.0f;
            for (const Burst& b : emission.bursts) {
                if (b.time <= 0.0f) Emit(b.count);
            }
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
    RebuildMesh();
}

void ParticleSystem::ReserveForSettings() {
    int burst = 0;
    for (const Burst& b : emission.bursts) burst += std::max(b.count, 0);
    const float life = std::max(main.startLifetime.max, 0.0f);
    // A looping cycle's bursts come again while the last cycle's particles still live.
    const float cycles =
        main.looping ? std::ceil(life / std::max(main.duration, kShortestCycle)) + 1.0f : 1.0f;
    const float peak =
        static_cast<float>(burst) * cycles + std::ceil(std::max(emission.rateOverTime, 0.0f) * life);
    const auto count =
        static_cast<std::size_t>(std::clamp(peak + 1.0f, 0.0f, static_cast<float>(main.maxParticles)));
    particles_.reserve(count);
    mesh_->Reserve(4 * count, 6 * count);
}

void ParticleSystem::Awake() {
    ReserveForSettings();
    if (main.playOnAwake) Play();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::RebuildMesh() {
    // The mesh is the system's own and holds only these streams: every element is written below or kept from
    // the last rebuild, so they are resized rather than cleared and filled twice.
    Mesh& m = *mesh_;
    m.MarkChanged();
    // Corners across (x) and along (y) the particle; for a streak, y = -1 is its tail.
    static constexpr Vector2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    const bool stretch = renderer.renderMode == ParticleRenderMode::Stretch;
    const bool writeAxes = stretch || axesWritten_;  // a billboard's zero axes are the resized streams' own
    const std::size_t n = particles_.size();
    m.positions.resize(4 * n);
    m.normals.resize(4 * n);
    m.uvs.resize(4 * n);
    m.colors.resize(4 * n);
    m.indices.resize(6 * n);
    for (std::size_t i = indexedQuads_; i < n; ++i) {
        const auto base = static_cast<std::uint32_t>(4 * i);
        const std::uint32_t quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
        std::copy(std::begin(quad), std::end(quad), m.indices.begin() + static_cast<std::ptrdiff_t>(6 * i));
    }
    indexedQuads_ = n;
    axesWritten_ = stretch;
    // The streams' own pointers and the scale held locally: the stores below cannot then be taken to change
    // them, so nothing is read again for each corner.
    Vector3* positions = m.positions.data();
    Vector3* axes = m.normals.data();
    Vector2* offsets = m.uvs.data();
    Color* colors = m.colors.data();
    const float velocityScale = renderer.velocityScale;
    // The bounds of the corners' positions: each particle's head and tail.
    Vector3 lo = n == 0 ? Vector3{0.0f} : particles_.front().position, hi = lo;
    for (std::size_t i = 0; i < n; ++i) {
        const Particle p = particles_[i];
        const float life = p.age / p.lifetime;
        const float half = 0.5f * p.size * sizeOverLifetime.Evaluate(life);
        const Color tint = colorOverLifetime.Evaluate(life);
        const Color c{p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * tint.a};
        const Vector3 trail = stretch ? p.velocity * velocityScale : Vector3{0.0f};
        const Vector3 tail = p.position - trail;
        lo = glm::min(lo, glm::min(tail, p.position));
        hi = glm::max(hi, glm::max(tail, p.position));
        const std::size_t base = 4 * i;
        for (std::size_t k = 0; k < 4; ++k) {
            const Vector2& corner = corners[k];
            positions[base + k] = corner.y < 0.0f ? tail : p.position;
            if (writeAxes) axes[base + k] = trail;  // the axis a streak lies along (none: a billboard)
            offsets[base + k] = corner * half;      // the corner's offset across and along, in view space
            colors[base + k] = c;
        }
    }
    m.SetBounds(Bounds::FromMinMax(lo, hi));
}

void ParticleSystem::CollectDraws(std::vector<DrawItem>& out) const {
    if (particles_.empty() || !sharedMaterial()) return;
    const Matrix4 model =
        main.simulationSpace == SimulationSpace::Local ? transform().localToWorldMatrix() : Matrix4(1.0f);
    out.emplace_back(mesh_.get(), 0, sharedMaterial(), model, sortingOrder, false, layer);
}

}  // namespace engine
