/*
 * Drives particle systems and trails through simulated time and checks the live counts and the
 * meshes they hand over for drawing. No real clock is involved: particle tests step the system
 * with Simulate, while trail tests move the object and then pass the current time to Advance.
 * Settings come before Play, since Play itself can already emit. Mesh checks set a material, call
 * CollectDraws and read the one draw item it fills. In both kinds of mesh the normals carry the
 * direction of the streak or trail instead of a surface normal, so they are compared with the
 * positions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace {

using engine::ParticleSystem;

struct Particles : testing::Test {
    engine::Scene scene;
    // The initialiser uses scene, so scene has to be declared before it. Stop and Clear leave the
    // system idle and empty, so each test begins at zero particles and decides itself when to call
    // Play or Emit.
    ParticleSystem& ps = [this]() -> ParticleSystem& {
        auto& p = scene.CreateGameObject("fx").AddComponent<ParticleSystem>();
        p.Stop();
        p.Clear();
        p.main.startLifetime = 1.0f;
        p.emission.rateOverTime = 10.0f;
        return p;
    }();
    // Counts after each step of `dt`, sampled at the given step numbers.
    std::vector<int> Run(int steps, float dt, std::vector<int> at) {
        std::vector<int> counts;
        // Steps are numbered from 1, so step n is sampled after n × dt seconds: step 50 at 0.01 s
        // means 0.5 s. A later Run on the same system goes on from where the previous one ended.
        for (int i = 1; i <= steps; ++i) {
            ps.Simulate(dt);
            // Counts come out in step order whatever the order of `at`, and a step beyond `steps`
            // adds nothing, which would make the result shorter than the list asked for.
            if (std::find(at.begin(), at.end(), i) != at.end()) counts.push_back(ps.particleCount());
        }
        return counts;
    }
};

TEST_F(Particles, ARateFillsUpToRateTimesLifetimeAndStaysThere) {
    ps.Play();
    // 0.5 s: 5 emitted; 1 s and later: the oldest die as new ones come, about 10 alive.
    const std::vector<int> counts = Run(300, 0.01f, {50, 100, 200, 300});
    // The tolerance of 1 allows for rounding in the summed steps, which can move an emission or a
    // death to the neighbouring step.
    EXPECT_NEAR(counts[0], 5, 1);
    EXPECT_NEAR(counts[1], 10, 1);
    EXPECT_NEAR(counts[2], 10, 1);
    EXPECT_NEAR(counts[3], 10, 1);
    EXPECT_TRUE(ps.isPlaying());
}

TEST_F(Particles, BurstsFireOncePerCycleAtTheirTimes) {
    ps.emission.rateOverTime = 0.0f;
    ps.emission.bursts = {{0.0f, 20}, {0.5f, 5}};
    ps.main.duration = 2.0f;
    // Ten seconds outlast the 2.6 s simulated here, so no particle dies and the counts are plain
    // sums of the bursts.
    ps.main.startLifetime = 10.0f;
    ps.Play();
    EXPECT_EQ(ps.particleCount(), 20);  // the burst at 0 shows at once
    EXPECT_EQ(Run(150, 0.01f, {40, 60, 150}), (std::vector<int>{20, 25, 25}));
    // This Run starts at 1.5 s, so step 60 is 2.1 s (25 + 20 = 45) and step 110 is 2.6 s (45 + 5 =
    // 50).
    EXPECT_EQ(Run(110, 0.01f, {60, 110}), (std::vector<int>{45, 50}));  // next cycle: 20 at 2 s, 5 at 2.5 s
}

TEST_F(Particles, AZeroDurationLoopStillAdvancesInShortestCycles) {
    ps.main.duration = 0.0f;
    ps.emission.rateOverTime = 0.0f;
    ps.emission.bursts = {{0.0f, 1}};
    ps.main.startLifetime = 10.0f;
    ps.Play();
    // One large step has to walk through all the cycles it covers, not just one. With cycles of
    // about 0.05 s, 1.02 s covers 20.4 of them, and the extra 0.02 s keeps the last start clear of
    // rounding.
    ps.Simulate(1.02f);  // 1 at Play, then one at each of the 20 cycle starts within the second
    EXPECT_EQ(ps.particleCount(), 21);
}

TEST_F(Particles, TheCapLimitsLiveParticles) {
    ps.main.maxParticles = 7;
    ps.emission.rateOverTime = 1000.0f;
    ps.Play();
    // Uncapped, 1000 a second for 0.5 s would give 500, and none would have died yet with a
    // lifetime of 1 s.
    ps.Simulate(0.5f);
    EXPECT_EQ(ps.particleCount(), 7);
    // A direct Emit obeys the same cap as the rate: with 7 alive there is no room, so the request
    // adds nothing.
    ps.Emit(5);
    EXPECT_EQ(ps.particleCount(), 7);
}

TEST_F(Particles, ANonLoopingCycleEndsPlayingWhenItsLastParticleDies) {
    ps.main.looping = false;
    ps.main.duration = 1.0f;
    ps.main.startLifetime = 0.5f;
    ps.Play();
    ps.Simulate(1.0f);
    EXPECT_TRUE(ps.isPlaying());  // the last ones emitted still live
    EXPECT_GT(ps.particleCount(), 0);
    // The time is now 1.6 s. Nothing is emitted after 1.0 s, so the last particle is dead by 1.5
    // s, and playing ends without a call to Stop.
    ps.Simulate(0.6f);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(Particles, StopLetsParticlesDieAndClearRemovesThem) {
    ps.Play();
    ps.Simulate(0.5f);
    const int alive = ps.particleCount();
    ps.Stop();
    // Stop ends playing at once even with particles alive, unlike a cycle that runs out, which
    // plays on until they are gone.
    EXPECT_FALSE(ps.isPlaying());
    // The oldest particle reaches at most 0.6 s of its 1 s lifetime, so a change in the count
    // could only come from a new emission.
    ps.Simulate(0.1f);
    EXPECT_EQ(ps.particleCount(), alive);  // none new, none dead yet
    ps.Clear();
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(Particles, GravityPullsWorldSpaceParticlesDown) {
    ps.main.startSpeed = 0.0f;
    ps.main.gravityModifier = 1.0f;
    ps.main.simulationSpace = engine::SimulationSpace::World;
    ps.SetSharedMaterial(std::make_shared<engine::Material>(engine::ShaderKind::Particle));
    // Emit and Simulate work without Play, which keeps the rate from adding particles beside this
    // one.
    ps.Emit(1);
    ps.Simulate(0.5f);
    std::vector<engine::DrawItem> items;
    ps.CollectDraws(items);
    ASSERT_EQ(items.size(), 1u);
    // The bound holds for either way of integrating: about -2.45 when the single step uses the
    // final speed, about -1.23 for the exact fall of half that.
    EXPECT_LT(items[0].mesh->positions[0].y, -1.0f);  // ~ -9.81 × 0.5 × 0.5
    EXPECT_FALSE(items[0].cull);
}

TEST_F(Particles, AStreakTrailsItsSpeedTimesTheScaleBehindAndABillboardHasOnePoint) {
    ps.main.startSpeed = 8.0f;
    ps.main.simulationSpace = engine::SimulationSpace::World;
    // With no angle and no radius the particle starts at the emitter and flies straight along its
    // forward axis, so the whole streak length must show up in z.
    ps.shape.angle = 0.0f;
    ps.shape.radius = 0.0f;
    ps.SetSharedMaterial(std::make_shared<engine::Material>(engine::ShaderKind::Particle));
    // Stretch at 0.5 gives 8 × 0.5 = 4 units. Stretch with a scale of 0 must collapse to a point
    // just as a billboard does.
    for (const auto& [mode, scale, length] : {std::tuple{engine::ParticleRenderMode::Billboard, 0.5f, 0.0f},
                                              std::tuple{engine::ParticleRenderMode::Stretch, 0.5f, 4.0f},
                                              std::tuple{engine::ParticleRenderMode::Stretch, 0.0f, 0.0f}}) {
        ps.renderer.renderMode = mode;
        ps.renderer.velocityScale = scale;
        ps.Clear();
        ps.Emit(1);
        ps.Simulate(0.0f);
        std::vector<engine::DrawItem> items;
        ps.CollectDraws(items);
        ASSERT_EQ(items.size(), 1u);
        const engine::Mesh& m = *items[0].mesh;
        ASSERT_EQ(m.positions.size(), 4u);
        // Corners 0 and 3 are the tail, 1 and 2 the head (along +z, the emitter's forward).
        EXPECT_NEAR(glm::length(m.positions[1] - m.positions[0]), length, 1e-4f) << scale;
        EXPECT_NEAR(m.positions[1].z - m.positions[0].z, length, 1e-4f) << scale;
        // The two tail corners share one position, so the positions hold the length of the streak
        // but not its width.
        EXPECT_EQ(m.positions[3], m.positions[0]);
        // The normal is the full axis from tail to head and not a unit vector: its length is 4 for
        // the long streak and 0 for a point.
        EXPECT_NEAR(glm::length(m.normals[0]), length, 1e-4f) << scale;
    }
}

TEST_F(Particles, TheMeshKeepsWholeQuadsAndZeroAxesAsParticlesDieAndComeAndTheModeChanges) {
    // Mixed lifetimes let younger particles die before older ones, so gaps open anywhere in the
    // list and the mesh must close them.
    ps.main.startLifetime = {0.1f, 1.0f};
    ps.main.startSpeed = 3.0f;
    ps.renderer.velocityScale = 0.5f;
    ps.SetSharedMaterial(std::make_shared<engine::Material>(engine::ShaderKind::Particle));
    // A fixed seed makes the random lifetimes repeat from run to run.
    ps.SetSeed(7);
    ps.Play();
    // Stretch goes first and nothing is cleared between the modes, so an axis left over from a
    // streak would show up in the billboard pass.
    for (const auto mode : {engine::ParticleRenderMode::Stretch, engine::ParticleRenderMode::Billboard}) {
        ps.renderer.renderMode = mode;
        for (int step = 0; step < 60; ++step) {
            if (step % 7 == 0) ps.Emit(3);
            ps.Simulate(0.05f);
            std::vector<engine::DrawItem> items;
            ps.CollectDraws(items);
            ASSERT_EQ(items.size(), 1u);
            const engine::Mesh& m = *items[0].mesh;
            const auto quads = static_cast<std::uint32_t>(ps.particleCount());
            // The index count has to shrink as well as grow with the particles. The assert also
            // stops the test before the loop below could read past the end.
            ASSERT_EQ(m.indices.size(), 6u * quads);
            for (std::uint32_t q = 0; q < quads; ++q) {
                const std::uint32_t b = 4 * q;
                const std::vector<std::uint32_t> want{b, b + 1, b + 2, b, b + 2, b + 3};
                ASSERT_TRUE(std::equal(want.begin(), want.end(), m.indices.begin() + 6 * q))
                    << step << " " << q;
                const bool streak = mode == engine::ParticleRenderMode::Stretch;
                EXPECT_EQ(m.normals[b] == engine::Vector3(0.0f), !streak) << step << " " << q;
                // Holds in both modes: a streak's normal is head minus tail, and for a billboard
                // both sides are zero.
                EXPECT_NEAR(glm::length(m.normals[b] - (m.positions[b + 1] - m.positions[b])), 0.0f, 1e-5f)
                    << step << " " << q;
            }
        }
    }
}

// The members build on one another, scene then object then trail, so their order of declaration
// matters.
struct Trails : testing::Test {
    engine::Scene scene;
    engine::GameObject& object = scene.CreateGameObject("rider");
    engine::TrailRenderer& trail = object.AddComponent<engine::TrailRenderer>();
    void MoveTo(float z, float now) {
        // The move comes before Advance, so that the point it may add lies at the new place.
        object.transform().SetPosition({0, 0, z});
        trail.Advance(now);
    }
};

TEST_F(Trails, PointsExpireAfterTimeAndClearEmptiesTheTrail) {
    trail.time = 1.0f;
    MoveTo(0, 0.0f);
    MoveTo(1, 0.5f);
    MoveTo(2, 1.0f);
    // The first point is exactly 1.0 s old here and still counts, so a point goes only once its
    // age exceeds `time`.
    EXPECT_EQ(trail.positionCount(), 3);
    MoveTo(3, 1.2f);  // the point of t = 0 is now 1.2 s old
    EXPECT_EQ(trail.positionCount(), 3);
    // Index 0 is the oldest point left; one point went and one came, which is why the count stayed
    // at 3.
    EXPECT_EQ(trail.GetPosition(0).z, 1.0f);
    trail.Clear();
    EXPECT_EQ(trail.positionCount(), 0);
}

TEST_F(Trails, PointsComeOnlyWhileEmittingAndAfterMovingFarEnough) {
    trail.minVertexDistance = 0.5f;
    MoveTo(0, 0.0f);
    MoveTo(0.2f, 0.1f);
    EXPECT_EQ(trail.positionCount(), 1);
    trail.emitting = false;
    // Far enough for a point, but not while emitting is off; the existing point stays.
    MoveTo(5, 0.2f);
    EXPECT_EQ(trail.positionCount(), 1);
    trail.emitting = true;
    MoveTo(6, 0.3f);
    EXPECT_EQ(trail.positionCount(), 2);
}

// The vertices against the settings: head first, two per point, each pair's width and colour at its place
// along the trail.
void ExpectTrailMesh(const engine::TrailRenderer& trail) {
    std::vector<engine::DrawItem> items;
    trail.CollectDraws(items);
    ASSERT_EQ(items.size(), 1u);
    const engine::Mesh& m = *items[0].mesh;
    const auto n = static_cast<std::size_t>(trail.positionCount());
    ASSERT_EQ(m.positions.size(), 2 * n);
    ASSERT_EQ(m.uvs.size(), 2 * n);
    ASSERT_EQ(m.colors.size(), 2 * n);
    // Each gap between neighbouring points is one quad of two triangles, so three points need 12
    // indices.
    ASSERT_EQ(m.indices.size(), 6 * (n - 1));
    for (std::size_t k = 0; k < n; ++k) {
        // Runs from 0 at the head to 1 at the tail. It needs at least two points, or the division
        // is by zero.
        const float along = static_cast<float>(k) / static_cast<float>(n - 1);
        const float half = 0.5f * trail.widthCurve.Evaluate(along) * trail.widthMultiplier;
        // GetPosition counts from the oldest point and the mesh from the newest, so the index is
        // mirrored: of three points, k = 0 is point 2.
        EXPECT_EQ(m.positions[2 * k], trail.GetPosition(static_cast<int>(n - 1 - k))) << k;
        // The second coordinate carries the signed half width. At the head it is 0.5 at first, 1.5
        // once the multiplier is 3, and 0.75 after the curve starts at 0.5.
        EXPECT_EQ(m.uvs[2 * k], engine::Vector2(along, -half)) << k;
        EXPECT_EQ(m.uvs[2 * k + 1], engine::Vector2(along, half)) << k;
        EXPECT_EQ(m.colors[2 * k + 1], trail.colorGradient.Evaluate(along)) << k;
        const int i = static_cast<int>(n - 1 - k);
        // The direction at a point runs from its older to its newer neighbour. At the two ends the
        // clamped index leaves just the one adjoining segment.
        const engine::Vector3 way = trail.GetPosition(std::min(i + 1, static_cast<int>(n) - 1)) -
                                    trail.GetPosition(std::max(i - 1, 0));
        EXPECT_EQ(m.normals[2 * k + 1], glm::normalize(way)) << k;
    }
    EXPECT_EQ(*std::max_element(m.indices.begin(), m.indices.end()), 2 * n - 1);
}

TEST_F(Trails, TheMeshFollowsThePointsAndAChangedWidthOrColourWhileTheirNumberStaysTheSame) {
    trail.SetSharedMaterial(std::make_shared<engine::Material>(engine::ShaderKind::Trail));
    // With a point every 0.1 s, ages 0, 0.1 and 0.2 stay and 0.3 goes, which holds the trail at
    // three points. A mesh rebuilt merely on a change of count would therefore go stale.
    trail.time = 0.25f;
    trail.widthCurve = engine::Curve({{0.0f, 1.0f}, {1.0f, 0.0f}});
    trail.colorGradient = engine::Gradient(engine::Color::White(), engine::Color::Clear());
    for (int frame = 0; frame < 40; ++frame) {
        // Each setting changes while the trail holds three points, one coming and one going each frame.
        if (frame == 20) trail.widthMultiplier = 3.0f;
        if (frame == 25) trail.widthCurve = engine::Curve({{0.0f, 0.5f}, {1.0f, 2.0f}});
        if (frame == 30)
            trail.colorGradient = engine::Gradient(engine::Color::Black(), engine::Color::White());
        const auto f = static_cast<float>(frame);
        object.transform().SetPosition({std::sin(f), 0.0f, f});  // a winding path: each point's axis differs
        trail.Advance(0.1f * f);
        // Frames 0 and 1 are still filling the trail with its first points.
        if (frame < 2) continue;
        ASSERT_EQ(trail.positionCount(), 3);
        ExpectTrailMesh(trail);
    }
}

}  // namespace
