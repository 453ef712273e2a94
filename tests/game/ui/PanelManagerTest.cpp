/*
 * Tests how the panel manager switches panels on request, and how the background layer follows.
 * Small journal panels write down each Show and Hide, so a test can compare the calls and their
 * order with an exact list. An Alone request shows one panel and hides those of other types, while
 * an Along request only shows. The panel list and both actions are static and outlive each test's
 * scene, so the fixture has to clear its scene and the manager has to pass over handles of panels
 * that are gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Channel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/BackgroundController.h"
#include "game/ui/UIController.h"

namespace {

using game::BackgroundController;
using game::UIController;
using game::UIPanelType;

// A panel that notes Show and Hide in a shared journal and keeps its visibility.
class JournalPanel : public game::IInterfacePanel {
  public:
    // Keeps a reference to the caller's journal, which must outlive the panel's last Show or Hide.
    JournalPanel(std::vector<std::string>& journal, std::string label, game::UIPanelType type)
        : journal_(journal), label_(std::move(label)), uiPanelType(type) {}

    // Inside this class the plain name means this method, which is why the type is written with
    // its namespace.
    game::UIPanelType UIPanelType() const override { return uiPanelType; }
    void Show() override {
        journal_.push_back(label_ + ".Show");
        visible = true;
    }
    void Hide() override {
        journal_.push_back(label_ + ".Hide");
        visible = false;
    }
    // Adds the panel at the end of the shared list, and this order decides the order of hiding and
    // which of two equal types is shown.
    void Init() override { UIController::InterfacePanels().emplace_back(*this); }

    bool visible = false;

  private:
    std::vector<std::string>& journal_;
    std::string label_;
    game::UIPanelType uiPanelType;
};

class PanelManagerTest : public ::testing::Test {
  protected:
    // The controller sits on the outer layer and switches the container below it. Hiding the
    // container therefore leaves the controller active and able to hear the next request.
    PanelManagerTest() {
        engine::GameObject& canvas = scene.CreateGameObject<engine::RectTransform>("Canvas");
        manager = &canvas.AddComponent<UIController>();
        engine::GameObject& layer =
            scene.CreateGameObject<engine::RectTransform>("Background", &canvas.transform());
        background = &layer.AddComponent<BackgroundController>();
        engine::GameObject& container =
            scene.CreateGameObject<engine::RectTransform>("Layer", &layer.transform());
        background->panelContainer = static_cast<engine::RectTransform&>(container.transform());
        backgroundLayer = &container;
    }
    // Clears the scene by hand because the journal, declared after it, would otherwise be
    // destroyed while panels still refer to it. The counts are read after that, when the manager
    // and the background must have left the static actions.
    ~PanelManagerTest() override {
        scene.Clear();
        EXPECT_EQ(UIController::ShowUIPanelAloneAction.ListenerCount(), 0u);
        EXPECT_EQ(UIController::ShowUIPanelAlongAction.ListenerCount(), 0u);
    }

    // The scene owns the panel, so the returned reference is good until the scene is cleared.
    JournalPanel& AddPanel(const std::string& label, UIPanelType type) {
        return scene.CreateGameObject(label).AddComponent<JournalPanel>(journal, label, type);
    }
    // Empties the journal first, so it holds only the calls of this request.
    void Alone(UIPanelType type) {
        journal.clear();
        UIController::ShowUIPanelAloneAction.Raise(type);
    }
    void Along(UIPanelType type) {
        journal.clear();
        UIController::ShowUIPanelAlongAction.Raise(type);
    }
    bool BackgroundShown() const { return backgroundLayer->activeSelf(); }

    engine::Scene scene;
    std::vector<std::string> journal;
    UIController* manager = nullptr;
    BackgroundController* background = nullptr;
    engine::GameObject* backgroundLayer = nullptr;
};

using Journal = std::vector<std::string>;

TEST_F(PanelManagerTest, AloneShowsTheRequestedPanelBeforeHidingEveryOtherInRegistrationOrder) {
    AddPanel("promo", UIPanelType::Promo);
    AddPanel("main", UIPanelType::Main);
    AddPanel("game", UIPanelType::Game);
    Alone(UIPanelType::Game);
    // The game panel was registered last yet comes first, so no moment passes without a visible
    // panel. The others follow in the order they were added.
    EXPECT_EQ(journal, (Journal{"game.Show", "promo.Hide", "main.Hide"}));
    // The visible panel asked for again redoes its Show.
    Alone(UIPanelType::Game);
    EXPECT_EQ(journal, (Journal{"game.Show", "promo.Hide", "main.Hide"}));
}

TEST_F(PanelManagerTest, NoneOrATypeWithoutPanelHidesEveryPanelAndShowsNone) {
    AddPanel("main", UIPanelType::Main);
    AddPanel("store", UIPanelType::Store);
    // Hide is called in each round, even on panels that are already hidden.
    for (UIPanelType type : {UIPanelType::None, UIPanelType::Background, UIPanelType::PU_RateUs}) {
        Alone(type);
        EXPECT_EQ(journal, (Journal{"main.Hide", "store.Hide"})) << ToString(type);
    }
}

TEST_F(PanelManagerTest, OfTwoPanelsOfOneTypeOnlyTheFirstRegisteredIsShownAndTheOtherKeepsItsState) {
    JournalPanel& first = AddPanel("first", UIPanelType::Main);
    JournalPanel& second = AddPanel("second", UIPanelType::Main);
    // Set by hand, so that it can only stay true if the second panel is not hidden.
    second.visible = true;
    AddPanel("game", UIPanelType::Game);
    Alone(UIPanelType::Main);
    EXPECT_EQ(journal, (Journal{"first.Show", "game.Hide"}));
    EXPECT_TRUE(first.visible);
    EXPECT_TRUE(second.visible);
}

TEST_F(PanelManagerTest, AlongShowsOverTheCurrentPanelHidesNothingAndLeavesTheBackground) {
    JournalPanel& main = AddPanel("main", UIPanelType::Main);
    AddPanel("rate", UIPanelType::PU_RateUs);
    Alone(UIPanelType::Main);
    // An Alone request for the same rating panel would hide the background, so it must be visible
    // beforehand for the later check to mean anything.
    ASSERT_TRUE(BackgroundShown());
    Along(UIPanelType::PU_RateUs);
    EXPECT_EQ(journal, (Journal{"rate.Show"}));
    EXPECT_TRUE(main.visible);
    EXPECT_TRUE(BackgroundShown());
    Along(UIPanelType::Store);  // no such panel: nothing at all
    EXPECT_TRUE(journal.empty());
}

TEST_F(PanelManagerTest, APanelCreatedAfterARequestTakesPartOnlyInLaterOnes) {
    AddPanel("main", UIPanelType::Main);
    Alone(UIPanelType::Main);
    JournalPanel& late = AddPanel("late", UIPanelType::Store);
    // The earlier request is not repeated for a new panel; it waits for the next one.
    EXPECT_FALSE(late.visible);
    Alone(UIPanelType::Store);
    EXPECT_EQ(journal, (Journal{"late.Show", "main.Hide"}));
}

TEST_F(PanelManagerTest, ADisabledManagerChangesNoPanel) {
    AddPanel("main", UIPanelType::Main);
    manager->SetEnabled(false);
    // Both kinds of request are tried. The second call empties the journal, so the check below
    // sees the Along request.
    Alone(UIPanelType::Main);
    Along(UIPanelType::Main);
    EXPECT_TRUE(journal.empty());
    manager->SetEnabled(true);
    Alone(UIPanelType::Main);
    // A single Show proves that enabling again subscribed the manager once and not twice.
    EXPECT_EQ(journal, (Journal{"main.Show"}));
}

TEST_F(PanelManagerTest, PanelsOfATornDownSceneTakeNoPartInLaterRequests) {
    // Declared outside the block so that it is still there to be checked after the earlier scene
    // has gone.
    std::vector<std::string> otherJournal;
    {
        engine::Scene earlier;
        earlier.CreateGameObject("old").AddComponent<JournalPanel>(otherJournal, "old", UIPanelType::Main);
    }  // the earlier scene and its panel are gone; the list keeps a dead handle
    AddPanel("main", UIPanelType::Main);
    AddPanel("game", UIPanelType::Game);
    Alone(UIPanelType::Game);
    // The old panel has the type Main and was registered first, but its dead handle is skipped and
    // the live main panel is hidden as usual.
    EXPECT_EQ(journal, (Journal{"game.Show", "main.Hide"}));
    EXPECT_TRUE(otherJournal.empty());
}

TEST_F(PanelManagerTest, TheBackgroundIsShownBehindMenusAndTransitionsAndHiddenBehindTheSplash) {
    struct Case {
        UIPanelType type;
        bool shown;
    };
    // The list includes a number cast to the type, which has to hide the background like the other
    // types that do not show it.
    const Case cases[] = {
        {UIPanelType::None, true},
        {UIPanelType::LevelResult, true},
        {UIPanelType::Store, true},
        {UIPanelType::Main, true},
        {UIPanelType::Game, true},
        {UIPanelType::Promo, false},
        {UIPanelType::PU_RateUs, false},
        {UIPanelType::Background, false},
        {static_cast<UIPanelType>(42), false},
    };
    for (const Case& c : cases) {
        // Sets the opposite of the expected state first, so a request that did nothing would fail
        // in each row.
        backgroundLayer->SetActive(!c.shown);
        Alone(c.type);
        EXPECT_EQ(BackgroundShown(), c.shown) << static_cast<int>(c.type);
    }
    Alone(UIPanelType::Main);
    // The promo request would hide the layer if the controller were enabled, so the layer staying
    // visible shows that the request was ignored.
    background->SetEnabled(false);
    Alone(UIPanelType::Promo);
    EXPECT_TRUE(BackgroundShown()) << "a disabled background ignores requests";
}

}  // namespace
