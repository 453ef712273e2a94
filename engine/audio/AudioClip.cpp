/*
 * Checks raw samples and wraps them in an immutable, shared clip. Create makes every check before
 * it calls the private constructor, which makes none itself. The constructor draws the id from an
 * atomic counter, so clips made on different threads still get different ids.
 */
#include "engine/audio/AudioClip.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<std::uint64_t> nextClipId{1};

std::shared_ptr<const AudioClip> Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return nullptr;
}
}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      samples_(std::move(samples)),
      id_(nextClipId++) {}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, int sampleRate, int channels,
                                                   std::vector<std::int16_t> samples, std::string* error) {
    if (sampleRate <= 0) return Fail(error, "sample rate " + std::to_string(sampleRate) + " is not positive");
    if (channels < 1 || channels > kMaxChannels)
        return Fail(error, std::to_string(channels) + " channels (only mono and stereo are supported)");
    // Needs the channel check above, since 0 channels would divide by zero. Seven stereo samples
    // leave 1 over and are refused; an empty vector passes.
    if (samples.size() % static_cast<std::size_t>(channels) != 0)
        return Fail(error, "sample count is not a whole number of frames");
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), sampleRate, channels, std::move(samples)));
}

}  // namespace engine
