#pragma once
// The process-wide preferences store: a static facade over one installed backend. Until Use() installs one
// (the game installs a SqlitePrefs in its data directory), a MemoryPrefs answers, so nothing outlives the
// process. Main thread only.

#include <memory>
#include <string>

#include "engine/prefs/PrefsBackend.h"

namespace engine {

class Prefs {
  public:
    static bool HasKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    // True when every change so far is permanent (see PrefsBackend::Save).
    static bool Save();

    // Installs a backend (null restores a fresh in-memory one); returns the previous backend.
    static std::unique_ptr<PrefsBackend> Use(std::unique_ptr<PrefsBackend> backend);

    Prefs() = delete;
};

}  // namespace engine
