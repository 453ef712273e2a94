#pragma once
// A Connection that disconnects when it is destroyed or given another registration: a member that keeps a
// listener exactly as long as its holder.
//   engine::ScopedConnection onPause_ = engine::Application::AddPauseListener([this](bool) { Flush(); });

#include <utility>

#include "engine/core/Connection.h"

namespace engine {

class ScopedConnection {
  public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection)
        : connection_(std::move(connection)) {}  // NOLINT: implicit by design
    ~ScopedConnection() { connection_.Disconnect(); }
    ScopedConnection(ScopedConnection&& other) noexcept : connection_(std::exchange(other.connection_, {})) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            connection_.Disconnect();
            connection_ = std::exchange(other.connection_, {});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;

    void Disconnect() { connection_.Disconnect(); }
    bool connected() const { return connection_.connected(); }
    // Gives the registration up without disconnecting it.
    Connection Release() { return std::exchange(connection_, {}); }

  private:
    Connection connection_;
};

}  // namespace engine
