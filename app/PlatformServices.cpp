/*
 * Chooses a backend for each engine service and hands it over through that service's Use call; the
 * vibrator is picked at compile time. Services that need no files are installed first, so an empty
 * data directory can end the install early and still leave them in place. Shutdown goes through
 * the same Use calls with null.
 */
#include "app/PlatformServices.h"

#include "engine/core/Log.h"
#include "engine/core/StartupTimeline.h"
#include "engine/platform/sdl/MessageBox.h"
#ifdef __ANDROID__
#include "engine/platform/sdl/AndroidVibrator.h"
#else
#include "engine/platform/sdl/ControllerRumbleVibrator.h"
#endif
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefs.h"
#include "engine/services/Analytics.h"
#include "engine/services/Reachability.h"
#include "engine/services/Vibrator.h"

namespace app {

void InstallPlatformServices(const std::filesystem::path& dataDirectory, engine::Loop& loop) {
#ifdef __ANDROID__
    engine::Vibrator::Use(engine::MakeAndroidVibrator());
#else
    engine::Vibrator::Use(engine::MakeControllerRumbleVibrator());
#endif
    engine::Reachability::Use(std::make_unique<engine::InterfaceReachability>());
    // An empty path must not reach the joins below: "" / "prefs.sqlite3" is a relative path, so
    // the files would land in the working directory.
    if (dataDirectory.empty()) {
        engine::Log::Warning(
            "no data directory: the profile is kept in memory only and analytics are dropped");
        return;
    }
    engine::Prefs::Use(std::make_unique<engine::SqlitePrefs>(dataDirectory / "prefs.sqlite3"));
    engine::Analytics::Use(engine::MakeJsonLinesAnalytics(dataDirectory / "analytics.jsonl", &loop));
    engine::Attribution::Use(engine::MakeJsonLinesAttribution(dataDirectory / "attribution.jsonl", &loop));
    engine::StartupTimeline::Mark("platform services");
}

void SayAlreadyRunning(const std::filesystem::path& dataDirectory) {
    const std::string message = "Zedavavo is already running on this computer (its data directory " +
                                dataDirectory.string() + " is in use). Close the other copy and start again.";
    engine::MessageBox::ShowError("Zedavavo", message);
}

// Call this after the scene is destroyed, because the game flow's last save still needs the Prefs
// backend.
void ShutDownPlatformServices() {
    engine::Analytics::Use(nullptr);
    engine::Attribution::Use(nullptr);
    engine::Prefs::Use(nullptr);
    engine::Vibrator::Use(nullptr);
}

}  // namespace app
