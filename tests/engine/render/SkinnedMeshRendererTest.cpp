// Skinning: the bone matrices a skinned renderer hands the frame, and what the GPU makes of them.

#include "engine/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include "engine/math/Euler.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderSettings.h"

namespace {

using engine::Color;
using engine::Vector3;

// A bar 3 units tall standing on its root bone; the upper half follows the second bone, at the middle.
struct Bar {
    engine::SkinnedMeshRenderer* renderer;
    engine::Transform* root;
    engine::Transform* upper;

    Bar(engine::Scene& scene, const Vector3& at) {
        engine::GameObject& body = scene.CreateGameObject("Body");
        body.transform().SetPosition(at);
        root = &scene.CreateGameObject("Root", &body.transform()).transform();
        root->SetLocalPosition(Vector3(0.0f, -1.5f, 0.0f));
        upper = &scene.CreateGameObject("Upper", root).transform();
        upper->SetLocalPosition(Vector3(0.0f, 1.5f, 0.0f));
        auto mesh = engine::MeshBuilder::Box(Vector3(0.6f, 3.0f, 0.6f));
        for (const Vector3& p : mesh->positions) {
            engine::BoneWeights w;
            w.bones[0] = p.y > 0.0f ? 1 : 0;
            mesh->boneWeights.push_back(w);
        }
        renderer = &body.AddComponent<engine::SkinnedMeshRenderer>();
        renderer->sharedMesh = mesh;
        renderer->bones = {root, upper};
        renderer->BindToCurrentPose();
        auto material = std::make_shared<engine::Material>(engine::ShaderKind::Standard);
        material->SetColor(Color(1.0f, 0.3f, 0.2f));
        renderer->SetSharedMaterial(material);
    }
};

bool IsBackground(const Color& c) {
    return c.b > 0.9f && c.r < 0.1f;
}

// Pixels of the bar in the rows of its lower, unbent half.
int CoveredBelowTheMiddle(const engine::PixelImage& image) {
    int covered = 0;
    for (int y = 81; y < 125; ++y)
        for (int x = 0; x < image.width; ++x) covered += IsBackground(image.GetPixel(x, y)) ? 0 : 1;
    return covered;
}

}  // namespace

TEST(SkinnedMeshRenderer, BoneMatricesAreIdentityInTheBindPoseAndFollowTheBones) {
    engine::Scene scene;
    Bar bar(scene, Vector3(2.0f, 0.0f, 5.0f));
    std::vector<engine::DrawItem> items;
    bar.renderer->CollectDraws(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].boneCount, 2);
    EXPECT_FALSE(items[0].cull);
    for (int i = 0; i < 2; ++i) {
        const engine::Matrix4& m = items[0].bones[i];
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) EXPECT_NEAR(m[c][r], c == r ? 1.0f : 0.0f, 1e-5f);
    }
    // The whole body moving changes the model matrix, not the bones; a bone turning moves its vertices.
    bar.renderer->transform().SetPosition(Vector3(-4.0f, 1.0f, 9.0f));
    bar.upper->SetLocalEulerAngles(Vector3(0.0f, 0.0f, 90.0f));
    items.clear();
    bar.renderer->CollectDraws(items);
    const Vector3 top = Vector3(items[0].bones[1] * engine::Vector4(0.0f, 1.5f, 0.0f, 1.0f));
    const Vector3 expected =
        Vector3(engine::EulerToQuaternion(Vector3(0.0f, 0.0f, 90.0f)) * Vector3(0.0f, 1.5f, 0.0f));
    EXPECT_NEAR(glm::length(top - expected), 0.0f, 1e-4f);
    const Vector3 bottom = Vector3(items[0].bones[0] * engine::Vector4(0.0f, -1.5f, 0.0f, 1.0f));
    EXPECT_NEAR(glm::length(bottom - Vector3(0.0f, -1.5f, 0.0f)), 0.0f, 1e-4f);
}

TEST(SkinnedMeshRenderer, TheGpuBendsTheMeshWithItsBonesAndDissolvesIt) {
    engine::RenderSettings::current() = {};
    engine::RenderSettings::current().bloom = false;
    engine::RenderSettings::current().fog = false;
    engine::HeadlessPlatform headless({.width = 90, .height = 160, .render = true});
    ASSERT_TRUE(headless.rendering());
    headless.scene().CreateGameObject("camera").AddComponent<engine::Camera>().backgroundColor = {0, 0, 1, 1};
    Bar bar(headless.scene(), Vector3(0.0f, 0.0f, 5.0f));
    const auto frame = [&] {
        headless.RunFrame();
        return headless.graphics().Capture().value_or(engine::PixelImage{});
    };
    // Straight: the bar covers the centre column above the middle, nothing to the sides.
    engine::PixelImage straight = frame();
    EXPECT_FALSE(IsBackground(straight.GetPixel(45, 50)));
    EXPECT_TRUE(IsBackground(straight.GetPixel(12, 80)));
    EXPECT_TRUE(IsBackground(straight.GetPixel(78, 80)));

    bar.upper->SetLocalEulerAngles(Vector3(0.0f, 0.0f, 90.0f));
    engine::PixelImage bent = frame();
    EXPECT_TRUE(IsBackground(bent.GetPixel(45, 50)));
    EXPECT_NE(IsBackground(bent.GetPixel(12, 80)), IsBackground(bent.GetPixel(78, 80)));  // bent to one side
    EXPECT_GT(CoveredBelowTheMiddle(bent), 100);  // the root half is still drawn

    bar.renderer->material().SetFloat("_DissolveAmount", 1.0f);
    engine::PixelImage gone = frame();
    EXPECT_EQ(CoveredBelowTheMiddle(gone), 0);
    engine::RenderSettings::current() = {};
}
