/*
 * Builds tube objects in a test scene and checks which colours their materials end up with. The
 * fixture configures a tube while it is inactive, activates it and hands back its renderer, from
 * which the tests read one colour per material slot. The slots start from one shared asset, so
 * differing colours, and an unchanged asset afterwards, show that a tube paints copies of its own.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/TubeObject.h"
#include "tests/game/gameplay/GameplayScene.h"

using engine::Color;

namespace {

const Color kDefault{0.1f, 0.1f, 0.2f, 1.0f};
const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

class TubeObjectTest : public gameplay_test::GameplayScene {
  protected:
    engine::MeshRenderer& Tube(bool fullColored, int materialIndex, std::vector<Color> palette,
                               int materials) {
        engine::GameObject& tube = scene.CreateGameObject("Tube");
        // The object stays inactive until its fields are filled, so that activation finds the
        // palette, the index and the renderer in place.
        tube.SetActive(false);
        std::vector<std::shared_ptr<engine::Material>> assets(static_cast<std::size_t>(materials), asset);
        auto& renderer = tube.AddComponent<engine::MeshRenderer>();
        renderer.mesh = engine::MeshBuilder::Tube(6, 6.5f, 10);
        renderer.SetSharedMaterials(assets);
        auto& component = tube.AddComponent<game::TubeObject>();
        component.fullColored = fullColored;
        component.materialIndex = materialIndex;
        component.defaultColor = kDefault;
        component.colors = std::move(palette);
        component.meshRenderer = renderer;
        tube.SetActive(true);
        return renderer;
    }
    static std::vector<Color> Colours(engine::MeshRenderer& renderer) {
        std::vector<Color> out;
        for (engine::Material* m : renderer.materials()) out.push_back(m->color());
        return out;
    }
    std::shared_ptr<engine::Material> asset =
        std::make_shared<engine::Material>(engine::ShaderKind::Standard);
};

}  // namespace

TEST_F(TubeObjectTest, TheDrawnColourGoesToEveryMaterialOrToTheChosenOneAndTheRestKeepTheDefault) {
    struct Case {
        const char* name;
        bool fullColored;
        int materialIndex;
        int materials;
        std::vector<Color> expected;
    };
    // The full row passes index 5 with two materials and still expects two greens: the index does
    // not matter when fullColored is set. The palette holds one colour, so the draw is certain.
    const Case cases[] = {
        {"full", true, 5, 2, {kGreen, kGreen}},
        {"partial, second", false, 1, 2, {kDefault, kGreen}},
        {"partial, first of three", false, 0, 3, {kGreen, kDefault, kDefault}},
        // Refused by the level loader; a tube built by hand logs and keeps its default.
        {"partial, index past the end", false, 2, 2, {kDefault, kDefault}},
        {"partial, negative index", false, -1, 2, {kDefault, kDefault}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::MeshRenderer& tube = Tube(c.fullColored, c.materialIndex, {kGreen}, c.materials);
        EXPECT_EQ(Colours(tube), c.expected);
    }
    EXPECT_EQ(asset->color(), Color(1, 1, 1, 1)) << "the shared asset must stay untouched";
}

TEST_F(TubeObjectTest, EveryPaletteColourIsDrawnAndEachCopyDrawsItsOwn) {
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 90; ++i) {
        const Color c = Colours(Tube(true, 0, {kRed, kGreen, kBlue}, 1))[0];
        if (c == kRed)
            ++seen[0];
        else if (c == kGreen)
            ++seen[1];
        else if (c == kBlue)
            ++seen[2];
        else
            ADD_FAILURE() << "a colour outside the palette";
    }
    // With three colours and 90 draws, each is expected about 30 times; the bound of 15 leaves
    // room for chance while still catching a colour that is hardly drawn.
    for (int n : seen) EXPECT_GT(n, 15);
}

TEST_F(TubeObjectTest, AnEmptyPaletteKeepsTheDefault) {
    EXPECT_EQ(Colours(Tube(true, 0, {}, 2)), (std::vector<Color>{kDefault, kDefault}));
}
