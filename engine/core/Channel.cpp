#include "engine/core/Channel.h"

#include <algorithm>

namespace engine {

namespace {
// The one registry of the process, not a scene's: channels are static members of the classes that raise them,
// made before any scene and living as long as the process, so the list of them is process-wide by design
// (the per-scene registries are the scene's states). Function-local: channels are static members
// initialised in any order across translation units.
std::vector<ChannelBase*>& Registry() {
    static std::vector<ChannelBase*> channels;
    return channels;
}
}  // namespace

ChannelBase::ChannelBase() {
    Registry().push_back(this);
}

ChannelBase::~ChannelBase() {
    auto& channels = Registry();
    channels.erase(std::remove(channels.begin(), channels.end(), this), channels.end());
}

std::size_t ChannelBase::TotalListenerCount() {
    std::size_t total = 0;
    for (const ChannelBase* c : Registry()) total += c->ListenerCount();
    return total;
}

void ChannelBase::ResetAll() {
    for (ChannelBase* c : Registry()) c->Reset();
}

}  // namespace engine
