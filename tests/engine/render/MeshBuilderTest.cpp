/*
 * Builds each kind of mesh and checks its geometry without drawing it. One parameterised test runs
 * the same checks over a table of shapes and expected sizes: complete vertex streams, valid
 * indices, unit normals, outward winding and bounds. Two further tests cover what the table cannot
 * show, the side a quad faces and whether the cap of a concave outline is filled exactly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/render/MeshBuilder.h"

namespace {

using engine::Mesh;
using engine::MeshBuilder;
using engine::Vector3;

struct BuilderCase {
    // Also becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    std::string name;
    // A function rather than a mesh, so the shape is built inside the test and not while the tests
    // are being registered.
    std::function<std::shared_ptr<Mesh>()> build;
    Vector3 size;  // expected bounds size
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BuilderCase; without it a failing case would be printed as raw bytes.
void PrintTo(const BuilderCase& c, std::ostream* out) {
    *out << c.name;
}

class MeshBuilders : public testing::TestWithParam<BuilderCase> {};

// Every front face must be wound clockwise seen from outside (cross(b - a, c - a) along the normals), or
// back-face culling removes the visible side.
TEST_P(MeshBuilders, HaveFullStreamsOutwardWindingAndTheAskedSize) {
    const auto mesh = GetParam().build();
    ASSERT_FALSE(mesh->indices.empty());
    // These are ASSERTs because the loops below index positions and normals directly: an
    // incomplete triangle or an index out of range would read past the end.
    ASSERT_EQ(mesh->indices.size() % 3, 0u);
    ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
    ASSERT_EQ(mesh->uvs.size(), mesh->positions.size());
    for (std::uint32_t i : mesh->indices) ASSERT_LT(i, mesh->positions.size());
    for (const Vector3& n : mesh->normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
    int inward = 0;
    for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
        const auto a = mesh->indices[t], b = mesh->indices[t + 1], c = mesh->indices[t + 2];
        const Vector3 face =
            glm::cross(mesh->positions[b] - mesh->positions[a], mesh->positions[c] - mesh->positions[a]);
        // The sum of the corner normals gives the outward side, and only the sign matters. Zero
        // counts as a fault too, so a triangle without area fails the test.
        if (glm::dot(face, mesh->normals[a] + mesh->normals[b] + mesh->normals[c]) <= 0.0f) ++inward;
    }
    EXPECT_EQ(inward, 0);
    // Extents are half sizes. A torus of radius 2 with a ring of 0.5 spans 2 × 2.5 = 5 across and
    // 1 in depth.
    const Vector3 size = mesh->bounds().extents * 2.0f;
    EXPECT_NEAR(size.x, GetParam().size.x, 1e-3f);
    EXPECT_NEAR(size.y, GetParam().size.y, 1e-3f);
    EXPECT_NEAR(size.z, GetParam().size.z, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    All, MeshBuilders,
    testing::Values(
        BuilderCase{"Box",
                    [] {
                        return MeshBuilder::Box({1, 2, 3});
                    },
                    {1, 2, 3}},
        BuilderCase{"RoundedBox",
                    [] {
                        return MeshBuilder::RoundedBox({2, 1, 1}, 0.25f);
                    },
                    {2, 1, 1}},
        BuilderCase{"Sphere", [] { return MeshBuilder::Sphere(0.5f, 32, 16); }, {1, 1, 1}},
        BuilderCase{"Capsule", [] { return MeshBuilder::Capsule(0.5f, 3.0f, 16); }, {1, 3, 1}},
        BuilderCase{"Cylinder", [] { return MeshBuilder::Cylinder(1.0f, 2.0f, 32); }, {2, 2, 2}},
        BuilderCase{"Cone", [] { return MeshBuilder::Cone(1.0f, 2.0f, 32); }, {2, 2, 2}},
        BuilderCase{"Torus", [] { return MeshBuilder::Torus(2.0f, 0.5f, 32, 16); }, {5, 5, 1}},
        BuilderCase{"Tube", [] { return MeshBuilder::Tube(1.0f, 1.5f, 4.0f, 360.0f, 32); }, {3, 3, 4}},
        BuilderCase{
            "RingedTube", [] { return MeshBuilder::Tube(1.0f, 1.5f, 4.0f, 360.0f, 32, 6); }, {3, 3, 4}},
        BuilderCase{"HalfTube", [] { return MeshBuilder::Tube(1.0f, 2.0f, 1.0f, 180.0f, 16); }, {4, 2, 1}},
        BuilderCase{"Quad", [] { return MeshBuilder::Quad(2.0f, 1.0f); }, {2, 1, 0}},
        BuilderCase{
            "ConcaveExtrusion",
            [] {
                // An L shape, given clockwise.
                return MeshBuilder::ExtrudedPolygon({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 0.5f);
            },
            {2, 2, 0.5f}}),
    [](const testing::TestParamInfo<BuilderCase>& info) { return info.param.name; });

TEST(MeshBuilder, TheQuadFacesACameraBehindIt) {
    const auto quad = MeshBuilder::Quad();
    // Cameras look along +z, so a normal of -z points back at one standing at a smaller z.
    for (const Vector3& n : quad->normals) EXPECT_EQ(n, Vector3(0, 0, -1));
}

TEST(MeshBuilder, AConcaveExtrusionCapCoversExactlyTheOutlineArea) {
    // The same kind of L as in the table, but given counter-clockwise, so both directions of
    // outline are covered.
    const auto mesh = MeshBuilder::ExtrudedPolygon({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 1.0f);
    float capArea = 0.0f;
    for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
        const Vector3 a = mesh->positions[mesh->indices[t]], b = mesh->positions[mesh->indices[t + 1]],
                      c = mesh->positions[mesh->indices[t + 2]];
        const Vector3 face = glm::cross(b - a, c - a);
        // Keeps just the cap at positive z: side walls have no z in their normal, and the other
        // cap faces -z. A triangle laid across the notch would push the sum above 3, and a gap
        // would leave it below.
        if (face.z > 0.0f && a.z > 0.0f) capArea += 0.5f * glm::length(face);
    }
    EXPECT_NEAR(capArea, 3.0f, 1e-4f);  // the L: a 2×2 square less a 1×1 corner
}

}  // namespace
