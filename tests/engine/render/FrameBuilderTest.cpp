#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/FrameBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"

namespace {

using engine::DrawItem;
using engine::FramePlan;
using engine::Material;
using engine::Matrix4;
using engine::Vector3;

// A camera at the origin looking down +z.
engine::CameraView View() {
    engine::CameraView v;
    // Left-handed, so visible depths run from +0.3 to +500. The 60 degrees are the vertical angle
    // and 0.5625 is width over height: at depth 10 the view reaches about 5.8 up and 3.2 sideways.
    v.projection = glm::perspectiveLH_NO(glm::radians(60.0f), 0.5625f, 0.3f, 500.0f);
    // With the camera unmoved and unturned the view matrix is the identity, so the projection
    // alone serves as the product.
    v.viewProjection = v.projection;
    return v;
}

// The model matrix is a pure translation, so its column 3 is p; the tests recognise an instance by
// reading model[3].z back. The item keeps the addresses of mesh and material, so neither may be a
// temporary.
DrawItem At(const engine::Mesh& mesh, const Material& material, Vector3 p, int order = 0) {
    return DrawItem{&mesh, 0, &material, glm::translate(Matrix4(1.0f), p), order, true};
}

// GoogleTest makes a new fixture for each test, so a changed fullFogDistance or instancing does
// not reach the next one. The materials solid and other are set up alike but made separately,
// which is enough to keep their items in different batches.
struct Fixture : testing::Test {
    std::shared_ptr<engine::Mesh> cube = engine::MeshBuilder::Box({1, 1, 1});
    std::shared_ptr<engine::Mesh> ball = engine::MeshBuilder::Sphere(0.5f);
    Material solid{engine::ShaderKind::Standard};
    Material other{engine::ShaderKind::Standard};
    Material glass{engine::ShaderKind::Unlit};
    void SetUp() override { glass.blendMode = engine::BlendMode::Alpha; }
    engine::FrameBuilder builder;
    FramePlan plan;
};

TEST_F(Fixture, RenderersSharingMeshAndMaterialBecomeOneBatchEachNearestGroupFirst) {
    // The groups rank by their nearest item: ball with solid at 5, cube with solid at 10 (its
    // other copy is at 30), cube with other at 20. Four items thus give three batches in that
    // order.
    std::vector<DrawItem> items{At(*cube, solid, {0, 0, 30}), At(*ball, solid, {0, 0, 5}),
                                At(*cube, solid, {1, 0, 10}), At(*cube, other, {0, 0, 20})};
    builder.Build(View(), items, plan);
    ASSERT_EQ(plan.batches.size(), 3u);
    EXPECT_EQ(plan.batches[0].mesh, ball.get());
    EXPECT_EQ(plan.batches[1].mesh, cube.get());
    EXPECT_EQ(plan.batches[1].material, &solid);
    EXPECT_EQ(plan.batches[1].instanceCount, 2u);
    // Inside the batch the nearer cube comes first.
    EXPECT_EQ(plan.instances[plan.batches[1].firstInstance].model[3].z, 10.0f);
    EXPECT_EQ(plan.batches[2].material, &other);
    EXPECT_EQ(plan.opaqueBatchCount, 3u);
}

// Copies differing only in colour (a row of lamps) are one batch: nearest first, items at one depth in the
// order they came, each instance with its own material's colour.
TEST_F(Fixture, OneBatchOfTintedCopiesKeepsEachColourNearestFirstAndTiesInOrder) {
    // Instantiate leaves the copies with the batch key of solid, and setting only the main colour
    // does not change it, so all four cubes can share one batch.
    const std::shared_ptr<Material> red = solid.Instantiate(), green = solid.Instantiate(),
                                    blue = solid.Instantiate();
    red->SetColor(engine::Color{1, 0, 0, 1});
    green->SetColor(engine::Color{0, 1, 0, 1});
    blue->SetColor(engine::Color{0, 0, 1, 1});
    std::vector<DrawItem> items{At(*cube, *red, {0, 0, 30}), At(*cube, *green, {0, 0, 10}),
                                At(*cube, *blue, {0, 0, 10}), At(*cube, *red, {0, 0, 20})};
    builder.Build(View(), items, plan);
    ASSERT_EQ(plan.batches.size(), 1u);
    ASSERT_EQ(plan.instances.size(), 4u);
    // Expected order after sorting 30, 10, 10, 20: green came before blue at depth 10 and stays
    // before it, then red at 20 and red at 30. With a single batch the instances can be indexed
    // from 0.
    const float z[] = {10, 10, 20, 30};
    const engine::Color colour[] = {green->color(), blue->color(), red->color(), red->color()};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(plan.instances[k].model[3].z, z[k]) << k;
        EXPECT_EQ(plan.instances[k].color, colour[k]) << k;
    }
}

TEST_F(Fixture, TransparentItemsDrawAfterOpaqueOnesFarthestFirstWithSortingOrderAboveDistance) {
    // The opaque cube at 50 goes first. Sorting order 0 follows, farthest first: ball at 40, then
    // cubes at 5 and 4. The ball at 2 has order 1 and goes last. The two glass balls share mesh
    // and material but are not neighbours in that sequence, so they stay two batches; merging them
    // would break the blending order.
    std::vector<DrawItem> items{At(*cube, glass, {0, 0, 5}), At(*cube, solid, {0, 0, 50}),
                                At(*ball, glass, {0, 0, 40}), At(*ball, glass, {0, 0, 2}, 1),
                                At(*cube, glass, {0, 0, 4})};
    builder.Build(View(), items, plan);
    ASSERT_EQ(plan.batches.size(), 4u);
    EXPECT_EQ(plan.batches[0].material, &solid);
    EXPECT_EQ(plan.batches[1].mesh, ball.get());
    // Neighbours in the sorted order that share mesh and material merge, keeping their order.
    EXPECT_EQ(plan.batches[2].instanceCount, 2u);
    EXPECT_EQ(plan.instances[plan.batches[2].firstInstance].model[3].z, 5.0f);
    EXPECT_EQ(plan.instances[plan.batches[2].firstInstance + 1].model[3].z, 4.0f);
    EXPECT_EQ(plan.instances[plan.batches[3].firstInstance].model[3].z, 2.0f);  // nearest, but a higher order
}

TEST_F(Fixture, ItemsOutsideTheFrustumAreCulledUnlessTheyOptOut) {
    // One item per way out of the view: behind the camera, far to the side (x is 200 where the
    // view reaches about 3), and beyond the far plane at 500. Only the cube at 8 is inside.
    std::vector<DrawItem> items{At(*cube, solid, {0, 0, -5}), At(*cube, solid, {200, 0, 10}),
                                At(*cube, solid, {0, 0, 600}), At(*cube, solid, {0, 0, 8})};
    DrawItem unbounded = At(*cube, solid, {0, 0, -5});
    // Same place as the first culled item, so the flag alone decides that this one is kept.
    unbounded.cull = false;
    items.push_back(unbounded);
    builder.Build(View(), items, plan);
    EXPECT_EQ(plan.culledItems, 3u);
    ASSERT_EQ(plan.batches.size(), 1u);
    EXPECT_EQ(plan.batches[0].instanceCount, 2u);
}

// Past the fog's end the lit shader paints the flat fog colour: such opaque items go, whatever else shows.
TEST_F(Fixture, OpaqueLitItemsWhollyInTheCompleteFogAreCulled) {
    Material neon{engine::ShaderKind::Neon};  // fogged only halfway: still seen
    Material dissolving{engine::ShaderKind::Standard};
    dissolving.SetFloat("_DissolveAmount", 0.3f);  // its glowing edge is added after the fog
    Material litGlass{engine::ShaderKind::Standard};
    litGlass.blendMode = engine::BlendMode::Alpha;  // blends the fog colour over what is behind
    builder.fullFogDistance = 50.0f;
    // Fog culling goes by the nearest point of the bounds, not the centre. With the radius added,
    // the first cube begins at 50.5, past the limit of 50, and is dropped; the second begins at
    // 49.5 and stays.
    const float reach = cube->bounds().radius();
    std::vector<DrawItem> items{At(*cube, solid, {0, 0, 50.5f + reach}),
                                At(*cube, solid, {0, 0, 49.5f + reach}), At(*cube, neon, {0, 0, 60}),
                                At(*cube, dissolving, {0, 0, 60}), At(*cube, litGlass, {0, 0, 60})};
    builder.Build(View(), items, plan);
    EXPECT_EQ(plan.culledItems, 1u);
    ASSERT_EQ(plan.batches.size(), 4u);
    EXPECT_EQ(plan.instances[plan.batches[0].firstInstance].model[3].z, 49.5f + reach);
}

// A renderer's parts share one place, worked out for the first: the frustum culls them together, the fog
// each by its own material.
TEST_F(Fixture, PartsOfOneRendererAreCulledByTheirPlaceOnceAndByTheFogEach) {
    Material neon{engine::ShaderKind::Neon};
    builder.fullFogDistance = 50.0f;
    // samePlace refers to the item before it in the list, so a renderer's parts must stay adjacent
    // and the first of them must have it false.
    const auto part = [&](const Material& m, Vector3 p, bool samePlace) {
        DrawItem item = At(*cube, m, p);
        item.subMesh = samePlace ? 1 : 0;
        item.samePlace = samePlace;
        return item;
    };
    // At 80 the solid part is lost to the fog, yet the neon part that follows must survive: a fog
    // decision must not be carried over with the shared place. At -20 the frustum result does
    // carry over and removes both. At 10 both stay, which leaves three instances.
    std::vector<DrawItem> items{part(solid, {0, 0, 80}, false),  part(neon, {0, 0, 80}, true),
                                part(solid, {0, 0, -20}, false), part(neon, {0, 0, -20}, true),
                                part(neon, {0, 0, 10}, false),   part(solid, {0, 0, 10}, true)};
    builder.Build(View(), items, plan);
    EXPECT_EQ(plan.culledItems, 3u);  // the lit part in the fog, both parts behind the camera
    ASSERT_EQ(plan.instances.size(), 3u);
    for (const auto& instance : plan.instances) EXPECT_NE(instance.model[3].z, -20.0f);
}

TEST_F(Fixture, MeshesWhollyBeyondTheirStandInsDistanceDrawAsTheStandInBatchedTogether) {
    const auto detailed = engine::MeshBuilder::Sphere(0.5f);
    detailed->SetFarStandIn(cube, 30.0f);
    const float reach = detailed->bounds().radius();
    DrawItem unbounded = At(*detailed, solid, {0, 0, 40});
    unbounded.cull = false;  // no bounds to measure its distance by
    // Distance is again taken to the nearest point of the bounds. The first sphere begins at 29.5
    // and is drawn in full, the second begins at 30.5 and becomes the cube, as does the one at 45.
    // The sphere without culling stays detailed although its centre is at 40.
    std::vector<DrawItem> items{At(*detailed, solid, {0, 0, 29.5f + reach}),
                                At(*detailed, solid, {0, 0, 30.5f + reach}),
                                At(*detailed, solid, {0, 0, 45}),
                                At(*cube, solid, {0, 0, 50}),
                                unbounded,
                                At(*detailed, glass, {0, 0, 60})};
    builder.Build(View(), items, plan);
    ASSERT_EQ(plan.batches.size(), 3u);
    // Nearest first: the sphere reaching inside the distance with the unbounded one, drawn in full; then the
    // two far spheres with the cube itself.
    EXPECT_EQ(plan.batches[0].mesh, detailed.get());
    EXPECT_EQ(plan.batches[0].instanceCount, 2u);
    EXPECT_EQ(plan.batches[1].mesh, cube.get());
    EXPECT_EQ(plan.batches[1].instanceCount, 3u);
    EXPECT_EQ(plan.batches[2].mesh, cube.get());  // transparent items are stood in for too
    EXPECT_EQ(plan.batches[2].material, &glass);
}

TEST(MeshStandIn, EachStandInTakesOverBeyondItsOwnDistance) {
    const auto full = engine::MeshBuilder::Sphere(0.5f, 32, 16);
    const auto coarse = engine::MeshBuilder::Sphere(0.5f, 12, 6);
    const auto coarsest = engine::MeshBuilder::Box({1, 1, 1});
    coarse->SetFarStandIn(coarsest, 100.0f);
    full->SetFarStandIn(coarse, 30.0f);
    for (const auto& [distance, drawn] : std::vector<std::pair<float, const engine::Mesh*>>{
             {0.0f, full.get()}, {30.0f, full.get()}, {31.0f, coarse.get()}, {101.0f, coarsest.get()}})
        EXPECT_EQ(&full->DrawnAt(distance), drawn) << distance;
}

TEST_F(Fixture, CopiesDifferingOnlyInColourShareABatchWithTheColourPerInstance) {
    const auto red = solid.Instantiate();
    red->SetColor({1, 0, 0, 1});
    // Face culling and per-vertex lighting apply to a whole draw, unlike the colour, so each of
    // these copies needs a batch of its own.
    const auto twoSided = solid.Instantiate();
    twoSided->cullBackFaces = false;
    const auto vertexLit = solid.Instantiate();
    vertexLit->lightPerVertex = true;
    std::vector<DrawItem> items{At(*cube, *red, {0, 0, 10}), At(*cube, solid, {0, 0, 12}),
                                At(*cube, *twoSided, {0, 0, 14}), At(*cube, *vertexLit, {0, 0, 16})};
    builder.Build(View(), items, plan);
    ASSERT_EQ(plan.batches.size(), 3u);
    ASSERT_EQ(plan.batches[0].instanceCount, 2u);
    EXPECT_EQ(plan.instances[0].color, engine::Color(1, 0, 0, 1));
    // The colour of solid was never set, so its instance carries the default white.
    EXPECT_EQ(plan.instances[1].color, engine::Color::White());
    EXPECT_EQ(plan.batches[1].material, twoSided.get());
    EXPECT_EQ(plan.batches[2].material, vertexLit.get());
}

TEST_F(Fixture, OpaqueGroupsAroundTheCameraDrawAfterEverythingInFrontOfThem) {
    DrawItem tube = At(*ball, solid, {0, 0, 0});
    // The sphere's radius of 0.5 becomes 20 around the origin. Sorted by its centre, at distance
    // 0, it would come first and be painted over by the cubes; it has to come last, even after the
    // cube at 30.
    tube.model = glm::scale(tube.model, Vector3(40.0f));  // the camera inside
    std::vector<DrawItem> items{tube, At(*cube, other, {0, 0, 30}), At(*cube, solid, {0, 0, 10})};
    builder.Build(View(), items, plan);
    ASSERT_EQ(plan.batches.size(), 3u);
    EXPECT_EQ(plan.instances[plan.batches[0].firstInstance].model[3].z, 10.0f);
    EXPECT_EQ(plan.batches[1].material, &other);
    EXPECT_EQ(plan.batches[2].mesh, ball.get());
}

TEST_F(Fixture, WithoutInstancingEveryItemIsItsOwnBatchInTheSameOrder) {
    std::vector<DrawItem> items{At(*cube, solid, {0, 0, 30}), At(*cube, solid, {0, 0, 10})};
    // Turning instancing off must only split the batches: the items are still sorted nearest
    // first, now with one instance in each batch.
    builder.instancing = false;
    builder.Build(View(), items, plan);
    ASSERT_EQ(plan.batches.size(), 2u);
    EXPECT_EQ(plan.instances[0].model[3].z, 10.0f);
    EXPECT_EQ(plan.instances[1].model[3].z, 30.0f);
}

}  // namespace
