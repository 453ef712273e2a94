#pragma once
// Network reachability as the platform reports it: `Reachability::Get().Current()`.

#include "engine/services/ServiceSlot.h"

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class ReachabilityBackend {
  public:
    virtual ~ReachabilityBackend() = default;
    virtual NetworkReachability Current() = 0;
};

// A fixed answer: the null backend says "not reachable"; tests set what they need.
class FixedReachability final : public ReachabilityBackend {
  public:
    explicit FixedReachability(NetworkReachability value = NetworkReachability::NotReachable)
        : value_(value) {}
    NetworkReachability Current() override { return value_; }
    void Set(NetworkReachability value) { value_ = value; }

  private:
    NetworkReachability value_;
};

// Desktop: reachable over the local network when a non-loopback interface is up with an address.
class InterfaceReachability final : public ReachabilityBackend {
  public:
    NetworkReachability Current() override;
};

using Reachability = ServiceSlot<ReachabilityBackend, FixedReachability>;

}  // namespace engine
