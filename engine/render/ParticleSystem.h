#pragma once
// ParticleSystem: emits, moves and draws camera-facing particles, simulated on the CPU each Update.
// The main module says how long one cycle lasts, whether it loops, and what each particle starts with
// (constants or random ranges); emission gives a rate per second and bursts at times within the cycle; the
// shape says where particles start and which way they fly (along the object's +z for a cone). Particles live
// in world space (they stay behind when the emitter moves) or in the emitter's local space. At most
// main.maxParticles live at once; emission beyond that is dropped.
// The renderer module draws each particle as a round billboard, or as a streak stretched along its velocity
// (its tail trails behind by speed × velocityScale, plus the particle's size at both ends).
// Draws with its first shared material (a Particle material).

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Curve.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

// A constant (min == max) or a uniform random range.
struct MinMaxFloat {
    float min = 0.0f, max = 0.0f;
    MinMaxFloat(float constant = 0.0f) : min(constant), max(constant) {}
    MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}
};
struct MinMaxColor {
    Color min = Color::White(), max = Color::White();
    MinMaxColor(const Color& constant = Color::White()) : min(constant), max(constant) {}
    MinMaxColor(const Color& lo, const Color& hi) : min(lo), max(hi) {}
};

enum class ParticleShape { Sphere, Cone, Circle };
enum class SimulationSpace { Local, World };
enum class ParticleRenderMode { Billboard, Stretch };

class ParticleSystem : public Renderer {
  public:
    struct MainModule {
        float duration = 5.0f;  // seconds of one cycle, at least 0.05
        bool looping = true;
        MinMaxFloat startLifetime{5.0f};
        MinMaxFloat startSpeed{5.0f};
        MinMaxFloat startSize{1.0f};
        MinMaxColor startColor{};
        float gravityModifier = 0.0f;  // times 9.81 m/s² downwards
        SimulationSpace simulationSpace = SimulationSpace::Local;
        int maxParticles = 1000;
        bool playOnAwake = true;
    };
    struct Burst {
        float time;  // seconds into the cycle
        int count;
    };
    struct EmissionModule {
        float rateOverTime = 10.0f;
        std::vector<Burst> bursts;
    };
    struct ShapeModule {
        ParticleShape shape = ParticleShape::Cone;
        float radius = 1.0f;
        float angle = 25.0f;  // cone half angle, degrees
    };

    struct RendererModule {
        ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
        float velocityScale = 0.0f;  // Stretch: seconds of flight the streak covers behind the particle
    };

    ParticleSystem();
    ~ParticleSystem() override;

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    RendererModule renderer;
    Gradient colorOverLifetime;  // multiplies the start colour over a particle's life
    Curve sizeOverLifetime{1.0f};

    // Starts a cycle from its beginning (emitting again if stopped).
    void Play();
    // Stops emitting; live particles fly on until they die.
    void Stop();
    // Removes every live particle.
    void Clear();
    // From Play until Stop, or until a non-looping cycle ended and its last particle died.
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Emits `count` particles at once (within the cap), playing or not.
    void Emit(int count);
    // Seconds into the current cycle.
    float time() const { return time_; }

    // Advances by dt seconds: ages and moves particles, then emits. Update calls it with Time::deltaTime().
    void Simulate(float dt);
    // Seeds the random starts (the same seed gives the same particles).
    void SetSeed(std::uint32_t seed) { random_.seed(seed); }
    // Makes room for the most particles the settings keep alive at once (within the cap), so that playing
    // allocates nothing. Awake calls it; a builder calls it for a system that first wakes when it plays.
    void ReserveForSettings();

    void Awake() override;
    void Update() override;
    void CollectDraws(std::vector<DrawItem>& out) const override;

  private:
    struct Particle {
        Vector3 position{0.0f};
        Vector3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 0.0f;
        float size = 0.0f;
        Color color;
    };
    float Uniform(float lo, float hi);
    void EmitOne();
    void RebuildMesh();

    std::vector<Particle> particles_;
    float time_ = 0.0f;
    float emitCarry_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;
    std::minstd_rand random_{12345u};
    std::unique_ptr<Mesh> mesh_;
    // The quads' indices follow from their number alone: those of the quads the mesh kept stay written.
    std::size_t indexedQuads_ = 0;
    // Whether the mesh's normals hold streak axes; a billboard's are all zero and need no writing.
    bool axesWritten_ = false;
};

}  // namespace engine
