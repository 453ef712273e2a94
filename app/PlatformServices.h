#pragma once
// The game's platform services on this device: the preferences store, analytics and attribution logs in the
// data directory, the vibrator and network reachability. The URL opener comes with the SDL platform.

#include <filesystem>

namespace engine {
class Loop;
}

namespace app {

// Installs every backend; files go under `dataDirectory`, and the analytics files flush on `loop`'s clock
// too. With an empty directory the preferences stay in memory and analytics go nowhere, with a warning: the
// game still runs.
void InstallPlatformServices(const std::filesystem::path& dataDirectory, engine::Loop& loop);

// Tells the player, in a message box and in the log, that another copy of the game already uses
// `dataDirectory` (the caller then exits).
void SayAlreadyRunning(const std::filesystem::path& dataDirectory);

// Writes what is buffered and closes the files (after the quit notice).
void ShutDownPlatformServices();

}  // namespace app
