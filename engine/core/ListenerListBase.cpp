/*
 * Registers, removes and moves listener nodes. A node belongs to the list its pointer names, and
 * clearing that pointer is what removes it. Erasing from the vector would shift the indices a
 * running raise walks by, so Remove and Clear then only set a flag, and Sweep drops the detached
 * nodes when the outermost raise ends.
 */
#include "engine/core/ListenerListBase.h"

#include <algorithm>
#include <utility>

namespace engine {

ListenerListBase::~ListenerListBase() {
    for (const auto& node : nodes_) node->list = nullptr;
}

ListenerListBase::ListenerListBase(ListenerListBase&& other) noexcept {
    *this = std::move(other);
}

ListenerListBase& ListenerListBase::operator=(ListenerListBase&& other) noexcept {
    if (this == &other) return *this;
    for (const auto& node : nodes_) node->list = nullptr;
    nodes_ = std::move(other.nodes_);
    other.nodes_.clear();
    for (const auto& node : nodes_) {
        // Nodes removed but not yet swept keep their null pointer, so a move does not revive them.
        if (node->list) node->list = this;
    }
    live_ = std::exchange(other.live_, 0);
    raises_ = other.raises_;
    removalAtOnce_ = other.removalAtOnce_;
    sweep_ = std::exchange(other.sweep_, false);
    return *this;
}

std::weak_ptr<ListenerListBase::Node> ListenerListBase::Insert(std::shared_ptr<Node> node) {
    node->list = this;
    ++live_;
    std::weak_ptr<Node> handle = node;
    nodes_.push_back(std::move(node));
    return handle;
}

bool ListenerListBase::RemoveLast(const ListenerKey& key) {
    if (!key.owner) return false;
    for (std::size_t i = nodes_.size(); i-- > 0;) {
        Node& node = *nodes_[i];
        // A removed node awaiting the sweep still has its key; the list check keeps it from
        // matching again.
        if (node.list == this && node.key == key) {
            Remove(node);
            return true;
        }
    }
    return false;
}

void ListenerListBase::Remove(Node& node) {
    if (node.list != this) return;
    node.list = nullptr;
    // With raises_ at 5 the node keeps 5: raises up to 5 that are still running may call it, raise
    // 6 skips it. Serials start at 1, so 0 silences it in running raises too.
    node.lastRaise = removalAtOnce_ ? 0 : raises_;
    --live_;
    if (raising_ > 0) {
        sweep_ = true;
        return;
    }
    // Usually the newest registration goes first (a component unsubscribing what it subscribed last).
    for (std::size_t i = nodes_.size(); i-- > 0;) {
        if (nodes_[i].get() == &node) {
            nodes_.erase(nodes_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void ListenerListBase::Clear() {
    for (const auto& node : nodes_) {
        if (node->list != this) continue;
        node->list = nullptr;
        node->lastRaise = removalAtOnce_ ? 0 : raises_;
    }
    live_ = 0;
    if (raising_ > 0) {
        sweep_ = true;
    } else {
        nodes_.clear();
    }
}

void ListenerListBase::Sweep() const {
    sweep_ = false;
    std::erase_if(nodes_, [this](const std::shared_ptr<Node>& node) { return node->list != this; });
}

}  // namespace engine
