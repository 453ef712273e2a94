#pragma once
// The bookkeeping of ListenerList, shared by every signature: registrations (nodes) in the order they were
// added, removal while a raise is running, and the connection handles' view of a node.
//
// A raise walks the list as it stood when it began: a listener added during a raise is first called by the
// next one, and a listener removed during a raise still hears that raise (but no raise begun after its
// removal). Raises may nest. Adding and removing never copy the list; removed nodes are swept out when the
// outermost raise ends. A node whose owner was destroyed is skipped and stays counted until it is removed.
// A list set to remove at once (the frame loop's phases) calls a removed listener no more, not even in the
// raises already running: what a handler's owner disconnects as it goes away is never called again.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// What a listener was registered as, when it must be found again by what it is (a channel's owner and member
// function) rather than by its connection. An empty key (no owner) matches nothing.
struct ListenerKey {
    const void* owner = nullptr;
    const void* kind = nullptr;  // one address per handler type
    std::array<unsigned char, 2 * sizeof(void*)> method{};

    bool operator==(const ListenerKey&) const = default;
};

class ListenerListBase {
  public:
    struct Node {
        virtual ~Node() = default;
        ListenerListBase* list = nullptr;  // null once removed or the list is gone
        std::shared_ptr<const LifeToken> owner;
        ListenerKey key;
        // The last raise that still calls this node: every raise while it is registered, and those already
        // running when it was removed.
        std::uint64_t lastRaise = std::numeric_limits<std::uint64_t>::max();
    };

    ListenerListBase() = default;
    ~ListenerListBase();
    ListenerListBase(ListenerListBase&& other) noexcept;
    ListenerListBase& operator=(ListenerListBase&& other) noexcept;
    ListenerListBase(const ListenerListBase&) = delete;
    ListenerListBase& operator=(const ListenerListBase&) = delete;

    // Registrations not removed (owners destroyed or not).
    std::size_t size() const { return live_; }
    bool empty() const { return live_ == 0; }

    void SetRemovalAtOnce(bool atOnce) { removalAtOnce_ = atOnce; }

    // Removes the last registration made with `key`; false when there is none.
    bool RemoveLast(const ListenerKey& key);
    void Remove(Node& node);
    void Clear();

  protected:
    // Counts a raise from construction to destruction; the nodes it calls are those Hears accepts.
    class RaiseScope {
      public:
        explicit RaiseScope(const ListenerListBase& list) : list_(list), serial_(++list.raises_) {
            ++list.raising_;
        }
        ~RaiseScope() {
            if (--list_.raising_ == 0 && list_.sweep_) list_.Sweep();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;

        bool Hears(const Node& node) const {
            return node.lastRaise >= serial_ && (!node.owner || node.owner->alive);
        }

      private:
        const ListenerListBase& list_;
        std::uint64_t serial_;
    };

    std::weak_ptr<Node> Insert(std::shared_ptr<Node> node);

    // Swept only between raises; mutable so that a raise, which changes no registration, stays const.
    mutable std::vector<std::shared_ptr<Node>> nodes_;

  private:
    void Sweep() const;

    std::size_t live_ = 0;
    bool removalAtOnce_ = false;
    mutable std::uint64_t raises_ = 0;  // serial of the last raise begun
    mutable int raising_ = 0;
    mutable bool sweep_ = false;
};

}  // namespace engine
