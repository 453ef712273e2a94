/*
 * Locks the weak node handle, then lets the node's own list pointer decide whether there is
 * anything to remove.
 */
#include "engine/core/Connection.h"

namespace engine {

void Connection::Disconnect() {
    const std::shared_ptr<ListenerListBase::Node> node = node_.lock();
    node_.reset();
    if (node && node->list) node->list->Remove(*node);
}

bool Connection::connected() const {
    const std::shared_ptr<ListenerListBase::Node> node = node_.lock();
    return node && node->list;
}

}  // namespace engine
