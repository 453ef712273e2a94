/*
 * Checks who hears a raise when listeners come and go, including while the raise is running, and
 * what connection handles do once their list has moved, been cleared or been destroyed. Listeners
 * append to a call log or bump a counter, and the tests compare the exact result. Nested raises
 * pass a depth number, so that the log tells the outer raise from the inner one. The final test
 * covers the same handles when they come from a Channel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Channel.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Scene.h"
#include "engine/core/ScopedConnection.h"

namespace {

using Calls = std::vector<std::string>;

}  // namespace

TEST(ListenerList, ScopedConnectionDisconnectsWhenItGoesAway) {
    engine::ListenerList<int> list;
    Calls calls;
    // A plain Connection does not remove its listener when it goes out of scope; the
    // ScopedConnection below does.
    engine::Connection kept = list.Add([&](int v) { calls.push_back("kept" + std::to_string(v)); });
    {
        engine::ScopedConnection scoped =
            list.Add([&](int v) { calls.push_back("scoped" + std::to_string(v)); });
        EXPECT_TRUE(scoped.connected());
        list.Raise(1);
    }
    list.Raise(2);
    EXPECT_EQ(calls, (Calls{"kept1", "scoped1", "kept2"}));
    EXPECT_EQ(list.size(), 1u);

    engine::ScopedConnection moved = list.Add([&](int) { calls.push_back("moved"); });
    engine::ScopedConnection target = std::move(moved);
    moved = engine::ScopedConnection();  // the moved-from handle owns nothing: the listener stays
    EXPECT_TRUE(target.connected());
    EXPECT_EQ(list.size(), 2u);
    // Release() turns the scoped handle back into a plain one, so resetting `target` afterwards no
    // longer removes the listener.
    engine::Connection released = target.Release();
    target = engine::ScopedConnection();
    EXPECT_TRUE(released.connected());  // released handles leave the registration alone
    EXPECT_TRUE(kept.connected());
}

TEST(ListenerList, HandlesOutlivingTheirListDoNothing) {
    engine::Connection plain;
    // Both handles are declared outside the block so that the list dies first, which is the order
    // under test.
    engine::ScopedConnection scoped;
    {
        engine::ListenerList<> list;
        plain = list.Add([] {});
        scoped = list.Add([] {});
    }
    EXPECT_FALSE(plain.connected());
    plain.Disconnect();
    EXPECT_FALSE(scoped.connected());  // and its destructor is harmless
}

// A listener removed while a raise runs hears that raise but no raise begun after the removal, even nested
// in the first; removed nodes leave the list when the outermost raise ends.
TEST(ListenerList, RemovalDuringARaiseTakesEffectFromTheNextRaise) {
    engine::ListenerList<int> list;
    Calls calls;
    engine::Connection victim;
    list.Add([&](int depth) {
        calls.push_back("remover" + std::to_string(depth));
        if (depth == 0) {
            victim.Disconnect();
            list.Raise(1);
        }
    });
    victim = list.Add([&](int depth) { calls.push_back("victim" + std::to_string(depth)); });
    list.Raise(0);
    // Raise(0) calls the remover, which disconnects the victim and starts Raise(1). That nested
    // raise skips the victim, and the outer one then carries on and still reaches it.
    EXPECT_EQ(calls, (Calls{"remover0", "remover1", "victim0"}));
    EXPECT_EQ(list.size(), 1u);
    calls.clear();
    list.Raise(2);
    EXPECT_EQ(calls, (Calls{"remover2"}));
}

TEST(ListenerList, ListenersAddedDuringARaiseJoinRaisesBegunAfterThem) {
    engine::ListenerList<int> list;
    Calls calls;
    bool added = false;
    list.Add([&](int depth) {
        calls.push_back("first" + std::to_string(depth));
        // Stops the nested raise from adding listeners and raising again, which would recurse
        // without end.
        if (added) return;
        added = true;
        for (int i = 0; i < 64; ++i) list.Add([](int) {});  // moves the list's storage while it is walked
        list.Add([&](int d) { calls.push_back("added" + std::to_string(d)); });
        list.Raise(1);
    });
    list.Raise(0);
    // The nested raise began after the additions and reaches the new listener. The outer raise
    // keeps to the listeners it started with, so there is no "added0".
    EXPECT_EQ(calls, (Calls{"first0", "first1", "added1"}));
}

TEST(ListenerList, ClearDuringARaiseSilencesLaterRaisesOnly) {
    engine::ListenerList<> list;
    int calls = 0;
    list.Add([&] {
        ++calls;
        list.Clear();
    });
    engine::Connection second = list.Add([&] { ++calls; });
    list.Raise();
    // The second listener was cleared before its turn but still hears the raise in progress, so
    // each listener has counted once.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(second.connected());
    list.Raise();
    EXPECT_EQ(calls, 2);
}

TEST(ListenerList, MovedListKeepsItsListenersAndTheirHandles) {
    std::vector<engine::ListenerList<>> lists(1);
    int calls = 0;
    engine::Connection c = lists[0].Add([&] { ++calls; });
    // The handle was taken before the move and must still find its registration afterwards, which
    // the Disconnect below relies on.
    lists.resize(8);  // moves the list
    lists[0].Raise();
    EXPECT_EQ(calls, 1);
    c.Disconnect();
    EXPECT_TRUE(lists[0].empty());
}

TEST(ListenerList, ChannelSubscriptionsDisconnectByTheirConnection) {
    struct Owner {
        int heard = 0;
        void On(int v) { heard += v; }
    } owner;
    engine::Channel<int> channel;
    engine::Connection first = channel.Subscribe(owner, &Owner::On);
    // The same owner and method are registered twice on purpose. One Disconnect must leave the
    // other in place, so Raise(1) brings `heard` to 1 and not 0 or 2.
    channel.Subscribe(owner, &Owner::On);
    first.Disconnect();  // the first registration, whatever Unsubscribe would pick
    channel.Raise(1);
    EXPECT_EQ(owner.heard, 1);
    channel.Unsubscribe(owner, &Owner::On);
    EXPECT_FALSE(channel.HasListeners());
}
