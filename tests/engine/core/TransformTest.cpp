/*
 * Checks the conversion between Euler angles and quaternions, and how transforms combine position,
 * rotation and scale through a hierarchy. Angles are in degrees and the frame is left-handed, with
 * forward along +Z at zero rotation. Expected poses are simple enough to work out by hand and are
 * compared within a tolerance.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/math/Euler.h"

using engine::EulerToQuaternion;
using engine::QuaternionToEuler;
using engine::Scene;
using engine::Vector3;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST(Euler, RoundTripsInZxyOrder) {
    // Each pitch lies within 90 degrees of level (350 counts as -10). Beyond that the same
    // rotation has another reading with a smaller pitch, and the angles could come back different
    // though the rotation is right.
    const std::vector<Vector3> angles = {
        {0, 0, 0},    {30, 0, 0},     {0, 45, 0},     {0, 0, 60},
        {10, 20, 30}, {350, 270, 15}, {80, 190, 359}, {45, 135, 225},
    };
    for (const Vector3& a : angles) {
        const Vector3 back = QuaternionToEuler(EulerToQuaternion(a));
        ExpectNear(back, a);
        EXPECT_GE(back.x, 0.0f);
        EXPECT_LT(back.y, 360.0f);
    }
}

TEST(Euler, NegativeAnglesReadBackInZeroTo360) {
    ExpectNear(QuaternionToEuler(EulerToQuaternion({-10, -90, -30})), {350, 270, 330});
}

TEST(Euler, OrderIsZThenXThenY) {
    // z first: rolling the right axis up, then pitching, then turning must equal qy*qx*qz.
    const Vector3 a{20, 40, 60};
    const auto composed = engine::AngleAxis(a.y, engine::Vectors::up) *
                          engine::AngleAxis(a.x, engine::Vectors::right) *
                          engine::AngleAxis(a.z, engine::Vectors::forward);
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1; the
    // absolute value accepts both.
    EXPECT_NEAR(std::abs(glm::dot(composed, EulerToQuaternion(a))), 1.0f, 1e-5f);
}

TEST(Euler, DirectionsFollowTheLeftHandedFrame) {
    Scene scene;
    engine::Transform& t = scene.CreateGameObject("t").transform();
    t.SetEulerAngles({0, 90, 0});
    ExpectNear(t.forward(), {1, 0, 0});  // turning right
    t.SetEulerAngles({90, 0, 0});
    ExpectNear(t.forward(), {0, -1, 0});  // pitching down
    t.SetEulerAngles({0, 0, 90});
    ExpectNear(t.right(), {0, 1, 0});
    ExpectNear(t.up(), {-1, 0, 0});
}

TEST(Transform, ParentingKeepsOrResetsTheWorldPose) {
    Scene scene;
    engine::Transform& parent = scene.CreateGameObject("parent").transform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});

    engine::Transform& kept = scene.CreateGameObject("kept").transform();
    kept.SetPosition({10, 0, 5});
    kept.SetEulerAngles({0, 90, 0});
    kept.SetParent(&parent, true);
    ExpectNear(kept.position(), {10, 0, 5});
    ExpectNear(kept.eulerAngles(), {0, 90, 0});
    // World +Z is the parent's local -X after its turn to the right, and its scale of 2 halves the
    // distance: 5 becomes -2.5 on x.
    ExpectNear(kept.localPosition(), {-2.5f, 0, 0});  // 5 units forward of a right-turned, doubled parent
    ExpectNear(kept.lossyScale(), {1, 1, 1});

    engine::Transform& reset = scene.CreateGameObject("reset").transform();
    reset.SetPosition({0, 0, 1});
    // With false the local values are kept and the world pose changes. Local (0, 0, 1) is doubled,
    // turned onto +X and added to the parent's x of 10, which gives 12.
    reset.SetParent(&parent, false);
    ExpectNear(reset.localPosition(), {0, 0, 1});
    ExpectNear(reset.position(), {12, 0, 0});

    // `kept` is already a child of `parent`, so the call is refused. The point conversions below
    // show that the parent's pose is unchanged.
    EXPECT_FALSE(parent.SetParent(&kept));  // no cycles
    ExpectNear(parent.TransformPoint({0, 0, 1}), {12, 0, 0});
    ExpectNear(parent.InverseTransformPoint({12, 0, 0}), {0, 0, 1});
}

TEST(Transform, DeepHierarchyFollowsItsRoot) {
    Scene scene;
    engine::Transform* node = &scene.CreateGameObject("n0").transform();
    engine::Transform& root = *node;
    for (int i = 1; i < 10; ++i) {
        // The old `node` is passed as the parent before the new one is assigned, so this builds a
        // single chain and not nine siblings.
        node = &scene.CreateGameObject(std::string(1, 'n').append(std::to_string(i)), node).transform();
        node->SetLocalPosition({0, 0, 1});
        node->SetLocalEulerAngles({0, 10, 0});
    }
    const Vector3 before = node->position();
    root.SetPosition({5, 3, 0});
    ExpectNear(node->position(), before + Vector3(5, 3, 0));
    root.SetEulerAngles({0, 90, 0});
    // The root's 90 degrees plus nine links of 10 degrees each make 180.
    ExpectNear(node->eulerAngles(), {0, 180, 0});
    // The path starts at the root's children and does not name the root itself.
    EXPECT_EQ(root.Find("n1/n2/n3"), &scene.Find("n3")->transform());
    EXPECT_EQ(root.Find("n1/missing"), nullptr);
}

TEST(Transform, SiblingOrder) {
    Scene scene;
    engine::Transform& p = scene.CreateGameObject("p").transform();
    auto& a = scene.CreateGameObject("a", &p).transform();
    auto& b = scene.CreateGameObject("b", &p).transform();
    // Moves `a` from index 0 to 1, which shifts `b` down to 0.
    a.SetAsLastSibling();
    EXPECT_EQ(p.GetChild(0), &b);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    a.SetSiblingIndex(0);
    EXPECT_EQ(p.GetChild(0), &a);
}
