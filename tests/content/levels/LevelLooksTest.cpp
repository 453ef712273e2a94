#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/levels/LevelLooks.h"

namespace {

// Each far stand-in of the level's meshes: the sub-meshes drawn with the same materials, fewer vertices than
// the detail before it, and the same size (a stand-in of another size would pop as the camera nears).
TEST(LevelLooksTest, FarStandInsKeepTheSubMeshesAndTheSizeWithFewerVertices) {
    content::LevelLooks looks;
    struct Case {
        std::string name;
        std::shared_ptr<engine::Mesh> mesh;
        std::vector<float> distances;  // where each coarser detail takes over, nearest first
    };
    const std::vector<Case> cases{
        {"tube segment", looks.TubeSegment(100.0f, 6.0f), {30.0f, 120.0f}},
        {"obstacle part", looks.ObstaclePart({4.0f, 0.5f, 0.5f}), {40.0f}},
        {"glass panel", looks.GlassPanel({6.0f, 3.0f, 0.5f}), {40.0f}},
        {"coin", looks.coinBody, {25.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Mesh* nearer = c.mesh.get();
        EXPECT_EQ(&c.mesh->DrawnAt(0.0f), c.mesh.get());
        for (float distance : c.distances) {
            EXPECT_EQ(&c.mesh->DrawnAt(distance), nearer) << distance;
            const engine::Mesh& farther = c.mesh->DrawnAt(distance + 1.0f);
            ASSERT_NE(&farther, nearer) << distance;
            EXPECT_EQ(farther.subMeshCount(), nearer->subMeshCount());
            EXPECT_LT(farther.indices.size(), nearer->indices.size());
            const engine::Vector3 extents = nearer->bounds().extents, coarse = farther.bounds().extents;
            for (int axis = 0; axis < 3; ++axis)
                EXPECT_NEAR(coarse[axis], extents[axis], 0.05f * extents[axis]);
            nearer = &farther;
        }
    }
    // Walls of one size share their panel.
    EXPECT_EQ(looks.GlassPanel({6.0f, 3.0f, 0.5f}), cases[2].mesh);
}

}  // namespace
