/*
 * Round-trips small clips through the WAV encoder and decoder, in memory and through a temporary
 * file, then feeds the decoder damaged variants of a valid file. The variants are made by cutting,
 * reordering or overwriting bytes of the encoder's output, and each must yield no clip and an
 * error text containing the expected reason. The offsets used rely on the encoder writing a
 * 44-byte header: the format chunk starts at byte 12, the data chunk at 36 and the samples at 44.
 */
#include "engine/audio/WavFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using engine::AudioClip;
using engine::WavFile;

std::string Bytes(const std::vector<char>& v) {
    return std::string(v.begin(), v.end());
}

std::shared_ptr<const AudioClip> Stereo() {
    // Six interleaved samples make three frames. They include both 16-bit extremes and a negative
    // value, so a lost sign or swapped bytes would show.
    return AudioClip::Create("stereo", 22050, 2, {0, 1, -1, 32767, -32768, 12345});
}

TEST(WavFileTest, EncodeThenDecodeKeepsEverySample) {
    const auto clip = Stereo();
    std::string error;
    const auto back = WavFile::Decode(Bytes(WavFile::Encode(*clip)), "back", error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->sampleRate(), 22050);
    EXPECT_EQ(back->channels(), 2);
    EXPECT_EQ(back->samples(), clip->samples());
    EXPECT_EQ(back->frames(), 3u);
    EXPECT_DOUBLE_EQ(back->length(), 3.0 / 22050.0);
}

TEST(WavFileTest, SaveAndLoadNameTheClipAfterTheFile) {
    const auto path = (std::filesystem::temp_directory_path() / "zedavavo-wav-test-Click.wav").string();
    std::string error;
    ASSERT_TRUE(WavFile::Save(*Stereo(), path, error)) << error;
    const auto loaded = WavFile::Load(path, error);
    // Removed before the assertion, because a failing ASSERT leaves the test at once and the file
    // would stay behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->name(), "zedavavo-wav-test-Click");
    EXPECT_EQ(loaded->samples(), Stereo()->samples());
}

TEST(WavFileTest, MissingFileNamesThePath) {
    std::string error;
    EXPECT_FALSE(WavFile::Load("/nonexistent/dir/x.wav", error));
    EXPECT_NE(error.find("/nonexistent/dir/x.wav"), std::string::npos) << error;
}

// Patches one little-endian field of a valid file.
std::string Patched(std::size_t at, std::uint32_t value, int width) {
    std::string bytes = Bytes(WavFile::Encode(*Stereo()));
    // Writes the lowest byte first: 0x7FFFFFFF with width 4 becomes FF FF FF 7F. A width of 2
    // leaves the field that follows untouched.
    for (int i = 0; i < width; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
    return bytes;
}

TEST(WavFileTest, DamagedFilesAreRefusedWithAReason) {
    const std::string valid = Bytes(WavFile::Encode(*Stereo()));
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    // The patched offsets are the format chunk's size (16), format tag (20), channel count (22),
    // sample rate (24) and bits per sample (34). The valid file has 44 + 12 = 56 bytes, so cutting
    // 3 leaves 9 of the 12 data bytes that the header declares. The long clip has 4,800,001
    // samples at 8000 Hz, one more than 600 s holds.
    const Case cases[] = {
        {"empty", "", "not a RIFF/WAVE"},
        {"other container", "RIFX" + valid.substr(4), "not a RIFF/WAVE"},
        {"cut inside the data", valid.substr(0, valid.size() - 3), "runs past the end"},
        {"cut before the data", valid.substr(0, 36), "no data chunk"},
        {"8-bit samples", Patched(34, 8, 2), "only 16-bit PCM"},
        {"float format", Patched(20, 3, 2), "only 16-bit PCM"},
        {"three channels", Patched(22, 3, 2), "3 channels"},
        {"zero rate", Patched(24, 0, 4), "sample rate 0 Hz is outside 8000–192000 Hz"},
        {"1 Hz", Patched(24, 1, 4), "sample rate 1 Hz is outside"},
        {"a rate above any mixer's", Patched(24, 0x7FFFFFFFu, 4), "sample rate 2147483647 Hz is outside"},
        {"longer than a game clip",
         Bytes(
             WavFile::Encode(*AudioClip::Create("long", 8000, 1, std::vector<std::int16_t>(8000 * 600 + 1)))),
         "longer than 600 s"},
        {"format chunk too short", Patched(16, 8, 4), "format chunk too short"},
        {"huge chunk size", Patched(16, 0xFFFFFFF0u, 4), "runs past the end"},
        {"data before format", "RIFF" + valid.substr(4, 8) + valid.substr(36),
         "data chunk before the format"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(WavFile::Decode(c.bytes, "x", error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST(WavFileTest, StereoDataWithAnOddSampleCountIsRefused) {
    std::string bytes = Bytes(WavFile::Encode(*Stereo()));
    // Ten data bytes are five samples, or two and a half stereo frames. The declared size at byte
    // 40 is lowered to match; otherwise the file would be refused for running past its end
    // instead.
    bytes.resize(bytes.size() - 2);
    for (int i = 0; i < 4; ++i) bytes[40 + i] = static_cast<char>((10 >> (8 * i)) & 0xFF);  // data size 10
    std::string error;
    EXPECT_FALSE(WavFile::Decode(bytes, "x", error));
    EXPECT_NE(error.find("whole number of frames"), std::string::npos) << error;
}

}  // namespace
