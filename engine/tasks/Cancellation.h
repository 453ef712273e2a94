#pragma once
// Cooperative cancellation. A task owner keeps a CancellationSource and hands its Token() to the tasks it
// starts; a task tests the token and ends itself when cancellation was requested. Nothing is interrupted:
// a task that never tests its token runs to its end.

#include <memory>

namespace engine {

class CancellationToken {
  public:
    // A default token is never cancelled.
    CancellationToken() = default;
    bool IsCancellationRequested() const { return state_ && *state_; }

  private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<const bool> state) : state_(std::move(state)) {}
    std::shared_ptr<const bool> state_;
};

// Copies share one state: cancelling any copy cancels them all. A new source (assign a fresh
// CancellationSource) starts uncancelled; tokens of the old one stay cancelled or not as they were.
class CancellationSource {
  public:
    CancellationSource() : state_(std::make_shared<bool>(false)) {}

    // Requests cancellation; repeating it does nothing more.
    void Cancel() { *state_ = true; }
    bool IsCancellationRequested() const { return *state_; }
    CancellationToken Token() const { return CancellationToken(state_); }

  private:
    std::shared_ptr<bool> state_;
};

}  // namespace engine
