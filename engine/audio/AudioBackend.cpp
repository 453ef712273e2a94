/*
 * Numbers backends from 1, so a source's initial serial of 0 matches none.
 */
#include "engine/audio/AudioBackend.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<std::uint64_t> nextSerial{1};
}

AudioBackend::AudioBackend() : serial_(nextSerial++) {}

}  // namespace engine
