/*
 * Pins down the order in which a scene calls component callbacks. Recorder components append
 * entries such as "A:Awake" to a shared journal, and a test compares the whole journal with an
 * expected list, so a missing, extra or misplaced call fails it. Most tests build a World, act on
 * its scene, advance it through the loop and read the journal, so entries left from setup must be
 * drained or cleared before the step under test. The last test uses its own listener for pause and
 * quit, which go through static application state that has to be reset around it.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/ScopedConnection.h"
#include "tests/support/Recorder.h"

using engine::GameObject;
using engine::Loop;
using engine::Prefab;
using engine::Scene;
using engine::VirtualClock;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

// Members are built from top to bottom and destroyed in reverse, so the loop goes before the scene
// and clock it was constructed from. Keep this order when adding members.
struct World {
    Journal journal;  // outlives the scene, whose teardown still writes to it
    Scene scene;
    VirtualClock clock;
    Loop loop{scene, clock};

    // On an active object Awake and OnEnable are recorded before this returns. The returned
    // reference lets a test disable the recorder or set hooks such as onUpdate.
    Recorder& Add(GameObject& go, const std::string& label) {
        return go.AddComponent<Recorder>(journal, label);
    }
    // Runs one frame and returns the callbacks it produced, fixed steps left out (they have their own test).
    Journal Frame() {
        // Entries recorded before the frame are thrown away here, so a test that wants to check
        // them must call Take() first.
        journal.clear();
        // This is half the 0.02 s fixed step, so some frames contain a fixed step and others do
        // not. Filtering those entries out keeps the expected lists independent of what the
        // accumulator holds.
        loop.RunFrame(0.01f);
        std::erase_if(journal, [](const std::string& e) { return e.ends_with(":FixedUpdate"); });
        // The caller gets a copy; the filtered entries stay in the journal until the next clear or
        // Take().
        return journal;
    }
    // Swapping with an empty journal leaves nothing behind, so the next Take() sees just what was
    // recorded in between.
    Journal Take() {
        Journal taken;
        taken.swap(journal);
        return taken;
    }
};

// A component that overrides nothing per frame.
class Passive : public engine::Component {};

}  // namespace

TEST(Lifecycle, CreationTableOfSequences) {
    struct Case {
        const char* name;
        std::function<void(World&)> act;
        Journal expected;
    };
    // The lambdas capture nothing and work on the World passed in, so no case can depend on what
    // an earlier one left behind.
    const std::vector<Case> cases = {
        {"add to active object",
         [](World& w) { w.Add(w.scene.CreateGameObject("a"), "A"); },
         {"A:Awake", "A:OnEnable"}},
        {"add to inactive object wakes on first activation",
         [](World& w) {
             GameObject& go = w.scene.CreateGameObject("a");
             go.SetActive(false);
             w.Add(go, "A");
             // The marker comes first in the expected list, which proves that adding to an
             // inactive object recorded nothing. Awake then appears once, although the object is
             // activated twice.
             w.journal.push_back("--");
             go.SetActive(true);
             go.SetActive(false);
             go.SetActive(true);
         },
         {"--", "A:Awake", "A:OnEnable", "A:OnDisable", "A:OnEnable"}},
        {"disabled component wakes but is not enabled",
         [](World& w) {
             GameObject& go = w.scene.CreateGameObject("a");
             go.SetActive(false);
             // Awake depends on the object becoming active, while OnEnable also needs the
             // component itself to be enabled. Disabling it before the first activation separates
             // the two.
             w.Add(go, "A").SetEnabled(false);
             go.SetActive(true);
         },
         {"A:Awake"}},
        {"deactivating a parent disables the active subtree only",
         [](World& w) {
             GameObject& root = w.scene.CreateGameObject("root");
             GameObject& on = w.scene.CreateGameObject("on", &root.transform());
             GameObject& off = w.scene.CreateGameObject("off", &root.transform());
             w.Add(root, "R");
             w.Add(on, "C1");
             w.Add(off, "C2");
             // Done before the journal is cleared, so this OnDisable is not part of the
             // expectation. The object's own flag then stays off, which is why toggling the root
             // produces no C2 entries.
             off.SetActive(false);
             w.journal.clear();
             root.SetActive(false);
             root.SetActive(true);
         },
         {"R:OnDisable", "C1:OnDisable", "R:OnEnable", "C1:OnEnable"}},
        {"re-parenting under an inactive parent disables",
         [](World& w) {
             GameObject& hidden = w.scene.CreateGameObject("hidden");
             hidden.SetActive(false);
             GameObject& child = w.scene.CreateGameObject("child");
             w.Add(child, "C");
             // The child's own active flag is not touched. Its effective state follows the parent
             // chain, so it goes off under the hidden parent and on again when it becomes a root.
             child.transform().SetParent(&hidden.transform());
             child.transform().SetParent(nullptr);
         },
         {"C:Awake", "C:OnEnable", "C:OnDisable", "C:OnEnable"}},
    };
    for (const Case& c : cases) {
        World w;
        c.act(w);
        EXPECT_EQ(w.journal, c.expected) << c.name;
    }
}

TEST(Lifecycle, PrefabBuildsWholeTreeThenWalksPreOrder) {
    World w;
    // Components are added in the order R1, C, R2, but the expected callbacks finish both root
    // components before the child's. That difference tells a walk over the finished tree from a
    // replay of creation order. H sits on an inactive object and so never appears.
    const Prefab prefab("rig", [&](Scene& scene, engine::Transform* parent) -> GameObject& {
        GameObject& root = scene.CreateGameObject("root", parent);
        w.Add(root, "R1");
        GameObject& child = scene.CreateGameObject("child", &root.transform());
        w.Add(child, "C");
        w.Add(root, "R2");
        GameObject& hidden = scene.CreateGameObject("hidden", &root.transform());
        hidden.SetActive(false);
        w.Add(hidden, "H");
        // This is the first expected entry, so it shows that no callback ran while the builder was
        // still assembling the tree.
        w.journal.push_back("built");
        return root;
    });
    w.scene.Instantiate(prefab);
    EXPECT_EQ(w.Take(), (Journal{"built", "R1:Awake", "R1:OnEnable", "R2:Awake", "R2:OnEnable", "C:Awake",
                                 "C:OnEnable"}));
}

TEST(Lifecycle, StartRunsOnceBeforeFirstUpdateInTheNextStartPhase) {
    World w;
    w.Add(w.scene.CreateGameObject("a"), "A");
    w.Take();
    EXPECT_EQ(w.Frame(), (Journal{"A:Start", "A:Update", "A:LateUpdate"}));
    EXPECT_EQ(w.Frame(), (Journal{"A:Update", "A:LateUpdate"}));
}

TEST(Lifecycle, InstantiationInsideUpdateStartsNextFrame) {
    World w;
    Recorder& spawner = w.Add(w.scene.CreateGameObject("spawner"), "S");
    // Gets the spawner's Start out of the way, so the frames compared below hold only its
    // per-frame callbacks.
    w.Frame();
    bool spawned = false;
    spawner.onUpdate = [&] {
        // The hook runs in every later frame too. Without this guard the second compared frame
        // would spawn another child and record its Awake and OnEnable.
        if (spawned) return;
        spawned = true;
        w.Add(w.scene.CreateGameObject("child"), "N");
    };
    // The new component wakes at once, inside the spawner's Update, but gets neither Update nor
    // LateUpdate in this frame because it has not started yet.
    EXPECT_EQ(w.Frame(), (Journal{"S:Update", "N:Awake", "N:OnEnable", "S:LateUpdate"}));
    EXPECT_EQ(w.Frame(), (Journal{"N:Start", "S:Update", "N:Update", "S:LateUpdate", "N:LateUpdate"}));
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    World w;
    GameObject& parent = w.scene.CreateGameObject("parent");
    GameObject& child = w.scene.CreateGameObject("child", &parent.transform());
    Recorder& p = w.Add(parent, "P");
    w.Add(child, "C");
    w.Frame();
    // The Ref can be tested after the object is gone, when it reads as false. The plain reference
    // `child` dangles from then on and must not be used.
    engine::Ref<GameObject> childRef(child);
    p.onUpdate = [&] {
        w.scene.Destroy(parent);
        w.scene.Destroy(parent);  // twice is harmless
        w.journal.push_back("requested");
    };
    // Both objects still finish the frame's Update and LateUpdate. Teardown then runs in two
    // passes, parent before child: every OnDisable in the subtree comes before the first
    // OnDestroy.
    EXPECT_EQ(w.Frame(), (Journal{"P:Update", "requested", "C:Update", "P:LateUpdate", "C:LateUpdate",
                                  "P:OnDisable", "C:OnDisable", "P:OnDestroy", "C:OnDestroy"}));
    EXPECT_FALSE(childRef);
    EXPECT_EQ(w.scene.objectCount(), 0u);
    EXPECT_TRUE(w.Frame().empty());
}

TEST(Lifecycle, DestroyingAComponentKeepsItsObject) {
    World w;
    GameObject& go = w.scene.CreateGameObject("a");
    Recorder& a = w.Add(go, "A");
    w.Add(go, "B");
    w.Frame();
    // The request is made between frames, yet it is held until the end of the next one, so A still
    // gets a full Update and LateUpdate first. The reference `a` is invalid after that frame.
    w.scene.Destroy(a);
    EXPECT_EQ(w.Frame(), (Journal{"A:Update", "B:Update", "A:LateUpdate", "B:LateUpdate", "A:OnDisable",
                                  "A:OnDestroy"}));
    EXPECT_EQ(go.GetComponents<Recorder>().size(), 1u);
}

TEST(Lifecycle, DisabledComponentIsNotUpdatedAndStartWaitsForEnable) {
    World w;
    Recorder& a = w.Add(w.scene.CreateGameObject("a"), "A");
    // Awake and OnEnable have already run by now, but Start has not. The empty frame below shows
    // that Start is held back rather than skipped or spent while the component is disabled.
    a.SetEnabled(false);
    w.Take();
    EXPECT_TRUE(w.Frame().empty());
    a.SetEnabled(true);
    EXPECT_EQ(w.Take(), (Journal{"A:OnEnable"}));
    EXPECT_EQ(w.Frame(), (Journal{"A:Start", "A:Update", "A:LateUpdate"}));
}

TEST(Lifecycle, FixedUpdateFollowsTheAccumulator) {
    World w;
    w.Add(w.scene.CreateGameObject("a"), "A");
    // A frame of zero length lets Start run without adding time to the accumulator, so the sixty
    // frames below begin from zero. The loop is driven directly because Frame() would strip the
    // entries being counted.
    w.loop.RunFrame(0.0f);  // starts it
    int fixed = 0;
    for (int i = 0; i < 60; ++i) {
        w.journal.clear();
        w.loop.RunFrame(1.0f / 60.0f);
        fixed += static_cast<int>(std::count(w.journal.begin(), w.journal.end(), "A:FixedUpdate"));
    }
    EXPECT_EQ(fixed, 50);  // one second at the 0.02 s step
    w.journal.clear();
    // The clamped 1/3 s would still hold 16 steps of 0.02 s, so a count of 8 shows the step cap at
    // work and not just the clamp.
    w.loop.RunFrame(1.0f);  // clamped to 1/3 s, then at most 8 steps
    EXPECT_EQ(std::count(w.journal.begin(), w.journal.end(), "A:FixedUpdate"), 8);
}

TEST(Lifecycle, OnlyOverridingComponentsAreDispatched) {
    World w;
    GameObject& go = w.scene.CreateGameObject("a");
    // These share the object with one recorder, so a receiver count of 1 shows that components
    // without per-frame overrides are left out of dispatch altogether.
    for (int i = 0; i < 100; ++i) go.AddComponent<Passive>();
    w.Add(go, "A");
    w.Frame();
    EXPECT_EQ(w.scene.updateReceivers(), 1u);
    EXPECT_EQ(engine::Component::OverriddenCallbacks<Passive>(), 0u);
}

TEST(Lifecycle, ClearTearsEverythingDown) {
    World w;
    GameObject& go = w.scene.CreateGameObject("a");
    w.Add(go, "A");
    w.Take();
    // Unlike Destroy, this does not wait for a frame to end: the teardown entries are in the
    // journal as soon as it returns.
    w.scene.Clear();
    EXPECT_EQ(w.Take(), (Journal{"A:OnDisable", "A:OnDestroy"}));
    EXPECT_EQ(w.scene.objectCount(), 0u);
}

namespace {
// Holds the journal by reference, so the journal has to be declared before the scene that owns the
// component.
class AppListener : public engine::Component {
  public:
    explicit AppListener(Journal& journal) : journal_(journal) {}
    void OnApplicationPause(bool paused) override { journal_.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { journal_.push_back("quit"); }

  private:
    Journal& journal_;
};
}  // namespace

TEST(Lifecycle, PauseAndQuitReachEnabledComponentsOnly) {
    // Listeners and the quit state are static and would carry over between tests in one process,
    // hence a reset at both ends.
    engine::Application::ResetForTests();
    Journal journal;
    Scene scene;
    auto& on = scene.CreateGameObject("on").AddComponent<AppListener>(journal);
    auto& off = scene.CreateGameObject("off").AddComponent<AppListener>(journal);
    off.SetEnabled(false);
    int hookCalls = 0;
    // The hook is tied to no component, so it counts all three pause notifications. The journal
    // gets just the first two, because `on` sits on an inactive object during the third and `off`
    // is disabled throughout.
    engine::ScopedConnection hook = engine::Application::AddPauseListener([&](bool) { ++hookCalls; });
    engine::Application::NotifyPause(true);
    engine::Application::NotifyPause(false);
    on.gameObject().SetActive(false);
    engine::Application::NotifyPause(true);
    on.gameObject().SetActive(true);
    engine::Application::NotifyQuit();
    engine::Application::NotifyQuit();  // once per run
    EXPECT_EQ(journal, (Journal{"pause", "resume", "quit"}));
    EXPECT_EQ(hookCalls, 3);
    hook.Disconnect();
    engine::Application::ResetForTests();
}
