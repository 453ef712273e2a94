// The scene's destroy walk against callbacks that change the scene while it runs: nothing of a dying subtree
// may stay in the per-frame lists once it is freed (under AddressSanitizer a mistake here is a use after free
// in the next frame's Update).

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "tests/support/Recorder.h"

using engine::GameObject;
using engine::Ref;
using engine::Scene;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

// Runs `onDisable` / `onDestroy` from those callbacks.
class Hook : public engine::Component {
  public:
    void OnDisable() override {
        if (onDisable) onDisable();
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy();
    }
    std::function<void()> onDisable, onDestroy;
};

// Members are destroyed in reverse order, so the journal outlives the scene whose recorders write
// to it, and the loop goes before the scene and clock it refers to.
struct World {
    Journal journal;
    Scene scene;
    engine::VirtualClock clock;
    engine::Loop loop{scene, clock};

    void Frame() { loop.RunFrame(0.01f); }
};

}  // namespace

TEST(DestroyWalk, CallbacksOfADyingSubtreeCannotKeepAnythingOfItAlive) {
    struct Case {
        const char* name;
        // Given the dying root's hook, the inactive sibling inside the subtree and a running outside object.
        std::function<void(Hook&, GameObject& sibling, GameObject& outside)> arrange;
        // Frame updates are filtered out before the comparison, so only callbacks such as
        // OnDisable and OnDestroy are listed.
        Journal outsideHears;  // the outside object's callbacks during the destroy
        bool outsideDies;
    };
    const std::vector<Case> cases = {
        {"OnDisable activates an inactive child that had started",
         [](Hook& h, GameObject& sibling, GameObject&) {
             h.onDisable = [&sibling] { sibling.SetActive(true); };
         },
         {},
         false},
        {"OnDisable moves a running outside object into the subtree",
         [](Hook& h, GameObject&, GameObject& outside) {
             // An object that joins the dying subtree during the walk shares its fate: it must get
             // its own OnDisable and OnDestroy and be freed in the same frame.
             h.onDisable = [&h, &outside] { outside.transform().SetParent(&h.transform()); };
         },
         {"O:OnDisable", "O:OnDestroy"},
         true},
        {"OnDestroy moves a running outside object into the subtree",
         [](Hook& h, GameObject&, GameObject& outside) {
             h.onDestroy = [&h, &outside] { outside.transform().SetParent(&h.transform()); };
         },
         {"O:OnDisable", "O:OnDestroy"},
         true},
        {"OnDestroy adds a component and a child to the dying object",
         [](Hook& h, GameObject&, GameObject&) {
             h.onDestroy = [&h] {
                 // The added hooks have no functions set, so their callbacks do nothing and the
                 // case does not feed itself.
                 h.gameObject().AddComponent<Hook>();
                 h.gameObject().scene().CreateGameObject("late", &h.transform()).AddComponent<Hook>();
             };
         },
         {},
         false},
        {"OnDisable re-enables its own component and reactivates its object",
         [](Hook& h, GameObject&, GameObject&) {
             h.onDisable = [&h] {
                 h.SetEnabled(true);
                 h.gameObject().SetActive(false);
                 h.gameObject().SetActive(true);
             };
         },
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        GameObject& root = w.scene.CreateGameObject("root");
        Hook& hook = root.AddComponent<Hook>();
        root.AddComponent<Recorder>(w.journal, "R");
        GameObject& sibling = w.scene.CreateGameObject("sibling", &root.transform());
        sibling.AddComponent<Recorder>(w.journal, "S");
        GameObject& outside = w.scene.CreateGameObject("outside");
        outside.AddComponent<Recorder>(w.journal, "O");
        // The sibling must have started before it is switched off, because the first case
        // reactivates an object that has already been running.
        w.Frame();  // everything started
        sibling.SetActive(false);
        c.arrange(hook, sibling, outside);
        // A plain reference could not tell whether the object was freed; the Ref converts to false
        // once it is.
        const Ref<GameObject> outsideRef(outside);

        // Destroy only marks the object here; the walk runs during the next frame. The journal is
        // cleared in between, so it holds just that frame.
        w.scene.Destroy(root);
        w.journal.clear();
        w.Frame();
        Journal outsideDuring;
        // The suffix "Update" also matches FixedUpdate and LateUpdate, so one test drops all the
        // per-frame entries.
        for (const std::string& e : w.journal)
            if (e.starts_with("O:") && !e.ends_with("Update")) outsideDuring.push_back(e);
        EXPECT_EQ(outsideDuring, c.outsideHears);
        EXPECT_EQ(static_cast<bool>(outsideRef), !c.outsideDies);
        // The root, its sibling child and anything created during the walk must be gone. That
        // leaves the outside object, or nothing if it was moved in.
        EXPECT_EQ(w.scene.objectCount(), c.outsideDies ? 0u : 1u);

        w.journal.clear();
        w.Frame();  // freed memory would be updated here
        EXPECT_EQ(w.scene.updateReceivers(), c.outsideDies ? 0u : 1u);
        for (const std::string& e : w.journal) EXPECT_TRUE(e.starts_with("O:")) << e;
    }
}

TEST(DestroyWalk, AnObjectMovedOutOfTheDyingSubtreeDiesAllTheSame) {
    World w;
    GameObject& root = w.scene.CreateGameObject("root");
    GameObject& child = w.scene.CreateGameObject("child", &root.transform());
    child.AddComponent<Recorder>(w.journal, "C");
    GameObject& keeper = w.scene.CreateGameObject("keeper");
    // The child leaves the subtree while the root is being disabled, so a walk that read the
    // children afterwards would miss it.
    root.AddComponent<Hook>().onDisable = [&] { child.transform().SetParent(&keeper.transform()); };
    w.Frame();
    const Ref<GameObject> childRef(child);
    w.scene.Destroy(root);
    w.journal.clear();
    w.Frame();
    // How many fixed steps a frame runs depends on the accumulated time, so these entries are left
    // out of the comparison.
    std::erase(w.journal, "C:FixedUpdate");
    // The child still gets its updates in the frame that destroys it, then one OnDisable and one
    // OnDestroy, although it hangs under `keeper` by then.
    EXPECT_EQ(w.journal, (Journal{"C:Update", "C:LateUpdate", "C:OnDisable", "C:OnDestroy"}));
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(keeper.transform().children().empty());
    EXPECT_EQ(w.scene.roots(), (std::vector<GameObject*>{&keeper}));
}

namespace {

// Each callback of every object may create, activate, re-parent or destroy a random live object.
struct Chaos {
    // Seeded by the test, and the source of all random choices, so a failing seed can be replayed.
    std::mt19937 random;
    Scene& scene;
    std::vector<Ref<GameObject>> live;
    int updatesOfTheDeadOrInactive = 0;

    // Drops the references to destroyed objects first, so the result is alive. The empty check
    // must come before the draw, since size() - 1 would wrap around at zero.
    GameObject* Pick() {
        std::erase_if(live, [](const Ref<GameObject>& r) { return !r; });
        if (live.empty()) return nullptr;
        return live[std::uniform_int_distribution<std::size_t>(0, live.size() - 1)(random)].get();
    }
    void Act();
    GameObject& Create(engine::Transform* parent);
};

class Agent : public engine::Component {
  public:
    explicit Agent(Chaos& chaos) : chaos_(chaos) {}
    void OnEnable() override { Maybe(); }
    void Update() override {
        // Checked before Maybe, which could itself disable this agent or its object. Violations
        // are counted and compared once per seed instead of failing inside the callback.
        if (!gameObject().activeInHierarchy() || !enabled()) ++chaos_.updatesOfTheDeadOrInactive;
        Maybe();
    }
    void OnDisable() override { Maybe(); }
    void OnDestroy() override { Maybe(); }

  private:
    void Maybe() {
        // Acts about one time in four. An action can trigger callbacks of other agents, or of this
        // one, so actions may nest inside each other.
        if (std::uniform_int_distribution<int>(0, 3)(chaos_.random) == 0) chaos_.Act();
    }
    Chaos& chaos_;
};

GameObject& Chaos::Create(engine::Transform* parent) {
    GameObject& go = scene.CreateGameObject("agent", parent);
    // Registered before the component is added, because OnEnable may already act and this object
    // should be among those it can pick.
    live.emplace_back(go);
    go.AddComponent<Agent>(*this);
    return go;
}

void Chaos::Act() {
    // Both picks may give the same object, and both are null when nothing is alive, so the cases
    // below test for that.
    GameObject* a = Pick();
    GameObject* b = Pick();
    switch (std::uniform_int_distribution<int>(0, 5)(random)) {
        case 0:
            // The cap keeps callbacks that create objects from growing the scene without limit.
            if (live.size() < 120) Create(a ? &a->transform() : nullptr);
            break;
        case 1:
            if (a) a->SetActive(!a->activeSelf());
            break;
        case 2:
            // Without a different second object, the first one becomes a root.
            if (a) a->transform().SetParent(b && b != a ? &b->transform() : nullptr);
            break;
        case 3:
            if (a) scene.Destroy(*a);
            break;
        case 4:
            if (a) {
                if (auto* agent = a->GetComponent<Agent>()) agent->SetEnabled(!agent->enabled());
            }
            break;
        default:
            // Objects can gather several agents, so a single change of state may run several
            // callbacks that each act.
            if (a) a->AddComponent<Agent>(*this);
            break;
    }
}

}  // namespace

TEST(DestroyWalk, RandomCreateActivateReparentAndDestroyFromCallbacks) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        World w;
        Chaos chaos{std::mt19937(seed), w.scene, {}};
        for (int i = 0; i < 30; ++i) chaos.Create(nullptr);
        for (int frame = 0; frame < 150; ++frame) {
            w.Frame();
            // Random destruction can empty the scene; a new object keeps the remaining frames from
            // running on nothing.
            if (chaos.Pick() == nullptr) chaos.Create(nullptr);
        }
        EXPECT_EQ(chaos.updatesOfTheDeadOrInactive, 0);
        // The agents refer to `chaos`, which is destroyed before `w`, so the scene must be emptied
        // while it still exists. Callbacks may create objects even during Clear, and the count
        // must still end at zero.
        w.scene.Clear();
        EXPECT_EQ(w.scene.objectCount(), 0u);
    }
}
