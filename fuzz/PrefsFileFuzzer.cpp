// The preferences store opens whatever file it finds on disk: any bytes as "prefs.sqlite3" either read as a
// store or are moved aside as damaged, and after that a value saved reads back — from the same store and
// from a new one on the same file.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefs.h"

namespace {

// One directory per fuzzing process, removed when it exits.
struct ScratchDirectory {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("zedavavo-prefs-fuzz-" + std::to_string(::getpid()));
    ScratchDirectory() { std::filesystem::create_directories(path); }
    ~ScratchDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

const std::filesystem::path& Directory() {
    static const ScratchDirectory directory;
    return directory.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const std::filesystem::path& directory = Directory();
    for (const auto& entry : std::filesystem::directory_iterator(directory)) std::filesystem::remove(entry);
    const std::filesystem::path file = directory / "prefs.sqlite3";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        engine::SqlitePrefs prefs(file);
        (void)prefs.GetString("PlayerData", "");
        (void)prefs.HasKey("MusicOn");
        prefs.SetString("fuzz", "kept");
        if (!prefs.Save() || prefs.GetString("fuzz", "") != "kept") __builtin_trap();
    }
    engine::SqlitePrefs again(file);
    if (again.GetString("fuzz", "") != "kept") __builtin_trap();
    return 0;
}
