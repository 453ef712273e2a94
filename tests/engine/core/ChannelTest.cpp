/*
 * Checks which listeners a channel calls and in what order, including when listeners are added,
 * removed or destroyed around a raise. Most listeners append to a shared list of strings, so one
 * comparison covers who was called, how often, in which order and with which value. Scene
 * components, local structs and a plain object all act as owners, subscribed by object and member
 * function together.
 */
#include <gtest/gtest.h>

#include "engine/core/Channel.h"
#include "engine/core/Scene.h"

namespace {

using Calls = std::vector<std::string>;

// Two handlers on one object show that a registration is identified by object and method, not by
// the object alone. The list is held by reference and must outlive the calls.
struct Listener : engine::Component {
    Listener(Calls& calls, std::string name) : calls(calls), name(std::move(name)) {}
    void OnValue(int v) { calls.push_back(name + std::to_string(v)); }
    void Other(int v) { calls.push_back(name + "other" + std::to_string(v)); }
    Calls& calls;
    std::string name;
};

// Subscribes on enable and unsubscribes on disable, as every game component does.
struct Subscriber : engine::Component {
    // One channel for the whole process, shared by all instances. A subscription left behind would
    // carry over into later tests.
    static inline engine::Channel<int> Action;
    Subscriber(Calls& calls) : calls(calls) {}
    void OnEnable() override { Action.Subscribe(*this, &Subscriber::Handle); }
    void OnDisable() override { Action.Unsubscribe(*this, &Subscriber::Handle); }
    void Handle(int v) { calls.push_back("sub" + std::to_string(v)); }
    Calls& calls;
};

// Not an engine object: channels accept any owner.
struct PlainOwner {
    int received = 0;
    void On(int v) { received += v; }
};

}  // namespace

TEST(Channel, RaiseWithNoListenerDoesNothing) {
    engine::Channel<int> channel;
    EXPECT_FALSE(channel.HasListeners());
    channel.Raise(1);
    EXPECT_EQ(channel.ListenerCount(), 0u);
}

TEST(Channel, CallsInSubscriptionOrderAndUnsubscribesTheLastRegistration) {
    engine::Scene scene;
    Calls calls;
    auto& a = scene.CreateGameObject("a").AddComponent<Listener>(calls, "a");
    auto& b = scene.CreateGameObject("b").AddComponent<Listener>(calls, "b");
    engine::Channel<int> channel;
    channel.Subscribe(b, &Listener::OnValue);
    channel.Subscribe(a, &Listener::OnValue);
    channel.Subscribe(b, &Listener::OnValue);
    channel.Subscribe(b, &Listener::Other);
    channel.Raise(1);
    // Registering `b` twice with the same method gives two calls, each at its own place in the
    // order.
    EXPECT_EQ(calls, (Calls{"b1", "a1", "b1", "bother1"}));

    calls.clear();
    channel.Unsubscribe(b, &Listener::OnValue);  // the last b.OnValue only
    channel.Unsubscribe(a, &Listener::Other);    // never registered: no change
    channel.Raise(2);
    EXPECT_EQ(calls, (Calls{"b2", "a2", "bother2"}));
    EXPECT_EQ(channel.ListenerCount(), 3u);
}

TEST(Channel, ListenerAddedDuringRaiseIsCalledFromTheNextRaise) {
    engine::Scene scene;
    Calls calls;
    auto& late = scene.CreateGameObject("late").AddComponent<Listener>(calls, "late");
    engine::Channel<int> channel;
    struct Adder {
        engine::Channel<int>* channel;
        Listener* late;
        // Changes the channel's listener list while that same channel is being raised.
        void On(int) { channel->Subscribe(*late, &Listener::OnValue); }
    } adder{&channel, &late};
    channel.Subscribe(adder, &Adder::On);
    channel.Raise(1);
    EXPECT_TRUE(calls.empty());
    // Without this, the second raise would subscribe `late` once more. The registration from the
    // first raise remains, so exactly one call arrives.
    channel.Unsubscribe(adder, &Adder::On);
    channel.Raise(2);
    EXPECT_EQ(calls, (Calls{"late2"}));
}

TEST(Channel, ListenerRemovedDuringRaiseStillHearsThatRaise) {
    engine::Scene scene;
    Calls calls;
    auto& b = scene.CreateGameObject("b").AddComponent<Listener>(calls, "b");
    engine::Channel<int> channel;
    struct Remover {
        engine::Channel<int>* channel;
        Listener* b;
        void On(int) { channel->Unsubscribe(*b, &Listener::OnValue); }
    } remover{&channel, &b};
    // The remover subscribes first, so it runs before `b` is reached. The first raise still calls
    // `b`; the second does not, and its repeated Unsubscribe finds nothing to remove.
    channel.Subscribe(remover, &Remover::On);
    channel.Subscribe(b, &Listener::OnValue);
    channel.Raise(1);
    channel.Raise(2);
    EXPECT_EQ(calls, (Calls{"b1"}));
}

TEST(Channel, NestedRaiseIsImmediate) {
    engine::Channel<int> outer;
    engine::Channel<int> inner;
    Calls calls;
    struct Relay {
        engine::Channel<int>* inner;
        Calls* calls;
        void OnOuter(int v) {
            calls->push_back("outer-begin");
            inner->Raise(v);
            calls->push_back("outer-end");
        }
        void OnInner(int) { calls->push_back("inner"); }
    } relay{&inner, &calls};
    outer.Subscribe(relay, &Relay::OnOuter);
    inner.Subscribe(relay, &Relay::OnInner);
    outer.Raise(0);
    // "inner" stands between the two outer entries, so the nested raise finished before returning
    // and was not queued for later.
    EXPECT_EQ(calls, (Calls{"outer-begin", "inner", "outer-end"}));
}

TEST(Channel, DestroyedListenerIsSkipped) {
    engine::Scene scene;
    Calls calls;
    engine::GameObject& go = scene.CreateGameObject("gone");
    auto& gone = go.AddComponent<Listener>(calls, "gone");
    PlainOwner plain;
    engine::Channel<int> channel;
    channel.Subscribe(gone, &Listener::OnValue);
    channel.Subscribe(plain, &PlainOwner::On);
    // The listener is destroyed without unsubscribing, and `gone` and `go` dangle from here on.
    // The channel has to notice this by itself and still reach the plain owner behind it.
    scene.DestroyImmediate(go);
    channel.Raise(3);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(plain.received, 3);
}

TEST(Channel, EnableDisableReEnableLeavesOneRegistration) {
    engine::Scene scene;
    Calls calls;
    engine::GameObject& go = scene.CreateGameObject("s");
    auto& s = go.AddComponent<Subscriber>(calls);
    // Both ways of switching off, the component's own flag and the object's active state, must end
    // in one matching unsubscribe and subscribe. A missed OnDisable would leave two registrations
    // and give "sub7" twice.
    s.SetEnabled(false);
    s.SetEnabled(true);
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_EQ(Subscriber::Action.ListenerCount(), 1u);
    Subscriber::Action.Raise(7);
    EXPECT_EQ(calls, (Calls{"sub7"}));
    scene.Clear();
    EXPECT_EQ(engine::ChannelBase::TotalListenerCount(), 0u);  // teardown leaves no subscription behind
}

TEST(Channel, ReferencePayloadsReachListeners) {
    engine::Scene scene;
    engine::Transform& t = scene.CreateGameObject("t").transform();
    engine::Channel<engine::Transform&, std::function<void()>> channel;
    struct Taker {
        // Keeps the address, so the comparison below proves that the listener got the original
        // transform and not a copy.
        engine::Transform* seen = nullptr;
        void On(engine::Transform& transform, std::function<void()> done) {
            seen = &transform;
            // Calling an empty std::function throws, hence the test first.
            if (done) done();
        }
    } taker;
    bool called = false;
    channel.Subscribe(taker, &Taker::On);
    channel.Raise(t, [&] { called = true; });
    EXPECT_EQ(taker.seen, &t);
    EXPECT_TRUE(called);
}
