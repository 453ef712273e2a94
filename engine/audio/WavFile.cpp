/*
 * Converts between clips and WAV bytes held whole in memory; Load and Save wrap file access around
 * Decode and Encode. Decode walks the chunks in file order, takes rate and channels from the
 * format chunk and returns at the first data chunk, so the format has to come first. Encode writes
 * one fixed layout, a format chunk then a data chunk, which Decode reads back when rate and length
 * are within its limits.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

// Lowest byte first: the bytes 34 12 (hex) give 0x1234. The caller makes sure that `width` bytes
// exist at `at`. The cast through unsigned char keeps a byte such as 0xFF from being sign-extended
// over the higher bits.
std::uint32_t ReadLe(std::string_view bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value |=
            static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]))
            << (8 * i);
    return value;
}

void WriteLe(std::vector<char>& out, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Chunk tags byte by byte: inserting them as a range made GCC's optimiser see an overflow that is not there.
void WriteTag(std::vector<char>& out, std::string_view tag) {
    for (char c : tag) out.push_back(c);
}

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// What a game clip can be. The mixer converts every clip to its own rate, so a far-off rate would make the
// conversion's output (bytes × rate ratio) huge; nothing the game plays lasts longer than a few minutes.
constexpr std::uint32_t kMinRate = 8000;
constexpr std::uint32_t kMaxRate = 192000;
constexpr std::uint32_t kMaxSeconds = 600;

}  // namespace

std::shared_ptr<const AudioClip> WavFile::Decode(std::string_view bytes, std::string name,
                                                 std::string& error) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        error = "not a RIFF/WAVE file";
        return nullptr;
    }
    int channels = 0;
    int rate = 0;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = ReadLe(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // The loop condition guarantees body <= bytes.size(), so the subtraction cannot wrap,
        // whereas body + size could where size_t has 32 bits.
        if (size > bytes.size() - body) {
            error = "chunk '" + std::string(id) + "' runs past the end of the file";
            return nullptr;
        }
        if (id == "fmt ") {
            // The fields read below end at byte 16 of the chunk; a longer chunk is accepted and
            // its extra bytes are skipped.
            if (size < 16) {
                error = "format chunk too short";
                return nullptr;
            }
            const auto format = static_cast<std::uint16_t>(ReadLe(bytes, body, 2));
            channels = static_cast<int>(ReadLe(bytes, body + 2, 2));
            const std::uint32_t fileRate = ReadLe(bytes, body + 4, 4);
            const auto bits = ReadLe(bytes, body + 14, 2);
            if ((format != kFormatPcm && format != kFormatExtensible) || bits != 16) {
                error = "only 16-bit PCM is supported (format " + std::to_string(format) + ", " +
                        std::to_string(bits) + " bits)";
                return nullptr;
            }
            if (fileRate < kMinRate || fileRate > kMaxRate) {
                error = "sample rate " + std::to_string(fileRate) + " Hz is outside " +
                        std::to_string(kMinRate) + "–" + std::to_string(kMaxRate) + " Hz";
                return nullptr;
            }
            rate = static_cast<int>(fileRate);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                error = "data chunk before the format chunk";
                return nullptr;
            }
            // The channel count is not checked until Create, so max() keeps a count of 0 from
            // dividing by zero. At 48000 Hz the limit is 600 * 48000 = 28,800,000 frames; exactly
            // that many still pass. Checking here comes before the sample buffer is allocated.
            const std::uint64_t frames = size / 2 / static_cast<std::uint64_t>(std::max(channels, 1));
            if (frames > std::uint64_t{kMaxSeconds} * static_cast<std::uint64_t>(rate)) {
                error = "longer than " + std::to_string(kMaxSeconds) + " s";
                return nullptr;
            }
            // An odd last byte is dropped: a size of 5 gives 2 samples.
            std::vector<std::int16_t> samples(size / 2);
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] = static_cast<std::int16_t>(ReadLe(bytes, body + 2 * i, 2));
            // Create refuses channel counts other than 1 or 2 and incomplete frames, and writes
            // its reason to the same `error`.
            return AudioClip::Create(std::move(name), rate, channels, std::move(samples), &error);
        }
        // Chunks with other tags are skipped here too. With body at 44 and size 5, the next chunk
        // starts at 44 + 5 + 1 = 50.
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return nullptr;
}

std::shared_ptr<const AudioClip> WavFile::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be opened";
        return nullptr;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto clip = Decode(bytes, std::filesystem::path(path).stem().string(), error);
    // An empty file also ends up here, since Decode finds fewer than 12 bytes.
    if (!clip) error = path + ": " + error;
    return clip;
}

std::vector<char> WavFile::Encode(const AudioClip& clip) {
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples().size() * 2);
    const auto channels = static_cast<std::uint32_t>(clip.channels());
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate());
    std::vector<char> out;
    // 44 bytes come before the samples: 12 of RIFF header, 24 of format chunk and 8 of data chunk
    // header.
    out.reserve(44 + dataBytes);
    WriteTag(out, "RIFF");
    // The RIFF size leaves out the tag and the size field itself, hence 44 - 8 = 36. For 100
    // stereo frames dataBytes is 400, this field 436 and the whole file 444 bytes.
    WriteLe(out, 36 + dataBytes, 4);
    WriteTag(out, "WAVEfmt ");
    WriteLe(out, 16, 4);
    WriteLe(out, kFormatPcm, 2);
    WriteLe(out, channels, 2);
    WriteLe(out, rate, 4);
    WriteLe(out, rate * channels * 2, 4);  // bytes per second
    WriteLe(out, channels * 2, 2);         // bytes per frame
    WriteLe(out, 16, 2);
    WriteTag(out, "data");
    // Two bytes per sample make this even, so no padding byte has to follow the data.
    WriteLe(out, dataBytes, 4);
    for (std::int16_t s : clip.samples()) WriteLe(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

bool WavFile::Save(const AudioClip& clip, const std::string& path, std::string& error) {
    const std::vector<char> bytes = Encode(clip);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Covers a failed open as well: the stream is then already in a failed state and write does
    // nothing.
    if (!out) {
        error = path + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace engine
