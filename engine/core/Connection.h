#pragma once
// A handle to one registration in a ListenerList: Disconnect removes it. Copies name the same registration;
// a handle outliving its list, or disconnected already, does nothing. ScopedConnection disconnects when it
// goes away.

#include <memory>

#include "engine/core/ListenerListBase.h"

namespace engine {

class Connection {
  public:
    Connection() = default;
    explicit Connection(std::weak_ptr<ListenerListBase::Node> node) : node_(std::move(node)) {}

    void Disconnect();
    // Whether the registration is still in its list.
    bool connected() const;

  private:
    std::weak_ptr<ListenerListBase::Node> node_;
};

}  // namespace engine
