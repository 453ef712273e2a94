#pragma once
// AudioClip: decoded sound in memory, 16-bit signed PCM, interleaved, mono or stereo. Clips are shared
// (std::shared_ptr<const AudioClip>) between the sources that play them and never change once made.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    static constexpr int kMaxChannels = 2;

    // A clip over `samples` (interleaved frames of `channels` samples). Returns null, with the reason in
    // `error` when given, if the rate is not positive, the channel count is not 1 or 2, or the sample count
    // is not a whole number of frames.
    static std::shared_ptr<const AudioClip> Create(std::string name, int sampleRate, int channels,
                                                   std::vector<std::int16_t> samples,
                                                   std::string* error = nullptr);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    const std::vector<std::int16_t>& samples() const { return samples_; }
    std::size_t frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    // Seconds: frames / sampleRate.
    double length() const { return static_cast<double>(frames()) / sampleRate_; }
    // Unique per process; backends key their converted copies by it.
    std::uint64_t id() const { return id_; }

  private:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);

    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<std::int16_t> samples_;
    std::uint64_t id_;
};

}  // namespace engine
