/*
 * Covers a material's named properties, the batch key that decides which materials may draw
 * together, and the private copies a MeshRenderer makes. Instantiate gives a copy with its own id
 * but the source's batch key, which lasts until something other than the main colour changes. A
 * renderer draws with the material it was given until material() or materials() is called; from
 * then on it holds its own copy.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace {

using engine::Material;
using engine::MeshRenderer;
using engine::ShaderKind;

TEST(Material, NamedPropertiesReadBackAndMissingOnesReadAsZero) {
    Material m(ShaderKind::Standard);
    EXPECT_EQ(m.GetFloat("_DissolveAmount"), 0.0f);
    m.SetFloat("_DissolveAmount", 0.4f);
    m.SetColor("_Glow", {1, 0, 0, 1});
    EXPECT_EQ(m.GetFloat("_DissolveAmount"), 0.4f);
    EXPECT_EQ(m.GetColor("_Glow"), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(m.GetFloat("_Nothing"), 0.0f);
    EXPECT_EQ(m.GetColor("_Nothing"), engine::Color::Clear());
    EXPECT_EQ(m.GetTexture("_MainTex"), nullptr);
    EXPECT_FALSE(m.HasProperty("_Nothing"));
    // The main colour is the exception among unset properties: it reads as white rather than
    // clear.
    EXPECT_EQ(m.color(), engine::Color::White());
}

TEST(Material, TheMainColourReadsWhatItsNameWasSetToOnEveryShaderAndCopy) {
    for (const ShaderKind kind : {ShaderKind::Standard, ShaderKind::Neon, ShaderKind::Unlit,
                                  ShaderKind::Particle, ShaderKind::Trail}) {
        Material m(kind);
        // Another colour is stored first, so a main colour that merely read the first entry would
        // show up here.
        m.SetColor("_Glow", {0, 1, 0, 1});
        m.SetColor("_Color", {0.25f, 0.5f, 0.75f, 1});
        EXPECT_EQ(m.color(), engine::Color(0.25f, 0.5f, 0.75f, 1)) << static_cast<int>(kind);
        const auto copy = m.Instantiate();
        // The setter without a name and the name "_Color" reach the same value, and writing it in
        // the copy must leave m as it was.
        copy->SetColor(engine::Color(1, 0, 1, 1));
        EXPECT_EQ(copy->GetColor("_Color"), engine::Color(1, 0, 1, 1)) << static_cast<int>(kind);
        EXPECT_EQ(copy->color(), engine::Color(1, 0, 1, 1)) << static_cast<int>(kind);
        EXPECT_EQ(m.color(), engine::Color(0.25f, 0.5f, 0.75f, 1)) << static_cast<int>(kind);
    }
}

TEST(Material, CopiesKeepOneBatchKeyUntilOneChangesMoreThanItsMainColour) {
    Material source(ShaderKind::Neon);
    const auto a = source.Instantiate();
    const auto b = source.Instantiate();
    a->SetColor({1, 0, 0, 1});
    b->SetColor("_Color", {0, 1, 0, 1});
    b->SetFloat("_EmissionStrength", source.GetFloat("_EmissionStrength"));  // the same value: no change
    EXPECT_EQ(a->batchKey(), source.batchKey());
    EXPECT_EQ(b->batchKey(), source.batchKey());
    EXPECT_NE(a->id(), b->id());

    // The source changing leaves its copies together, with a key of their own.
    source.SetFloat("_EmissionStrength", 4.0f);
    EXPECT_NE(source.batchKey(), a->batchKey());
    EXPECT_EQ(a->batchKey(), b->batchKey());
    for (const auto& change : std::vector<std::function<void(Material&)>>{
             [](Material& m) { m.SetFloat("_DissolveAmount", 0.5f); },
             [](Material& m) {
                 m.SetColor("_DissolveEdgeColor", {0, 0, 1, 1});
             },
             [](Material& m) {
                 m.SetTexture("_MainTex", std::make_shared<engine::Texture>(engine::PixelImage(1, 1)));
             }}) {
        // Each change is applied to a fresh copy, so every one has to alter the key by itself: a
        // float, a colour other than the main one, and a texture.
        const auto copy = a->Instantiate();
        change(*copy);
        EXPECT_NE(copy->batchKey(), a->batchKey());
    }
}

TEST(Material, ARenderersOwnInstanceLeavesTheSharedMaterialAndOtherRenderersAlone) {
    engine::Scene scene;
    auto shared = std::make_shared<Material>(ShaderKind::Standard, "Wall");
    const auto mesh = engine::MeshBuilder::Box({1, 1, 1});
    auto& a = scene.CreateGameObject("a").AddComponent<MeshRenderer>(mesh, shared);
    auto& b = scene.CreateGameObject("b").AddComponent<MeshRenderer>(mesh, shared);

    Material& own = a.material();
    own.SetFloat("_DissolveAmount", 1.0f);
    EXPECT_NE(&own, shared.get());
    EXPECT_NE(own.id(), shared->id());
    EXPECT_EQ(own.name(), "Wall (Instance)");
    EXPECT_EQ(&a.material(), &own);  // asked again: the same copy
    EXPECT_EQ(shared->GetFloat("_DissolveAmount"), 0.0f);
    // Must be checked before the next line, because b.material() gives b a copy of its own too.
    EXPECT_EQ(b.sharedMaterial(), shared.get());
    EXPECT_EQ(b.material().GetFloat("_DissolveAmount"), 0.0f);
}

TEST(Material, EveryMaterialOfARendererGetsItsOwnCopy) {
    engine::Scene scene;
    auto first = std::make_shared<Material>(ShaderKind::Standard);
    auto second = std::make_shared<Material>(ShaderKind::Neon);
    auto& r = scene.CreateGameObject("tube").AddComponent<MeshRenderer>();
    r.SetSharedMaterials({first, second});
    // One call copies every material in the list; the pointers returned lead to the copies the
    // renderer now holds.
    const std::vector<Material*> own = r.materials();
    ASSERT_EQ(own.size(), 2u);
    own[1]->SetColor({0, 1, 0, 1});
    EXPECT_EQ(second->color(), engine::Color::White());
    EXPECT_EQ(own[1]->shader(), ShaderKind::Neon);
    // The shared list now returns the copy: it tells what the renderer currently draws with, not
    // what it was first given.
    EXPECT_EQ(r.sharedMaterials()[1].get(), own[1]);
}

}  // namespace
