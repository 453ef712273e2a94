#pragma once
// The browser's preferences: the SQLite store in the data directory, which lives on IDBFS (the page's files
// kept in IndexedDB). Every successful Save also writes the file system back to IndexedDB, so a saved
// profile survives a reload or a closed tab.

#include <memory>

#include "engine/prefs/PrefsBackend.h"

namespace app {

class IndexedDbPrefs final : public engine::PrefsBackend {
  public:
    explicit IndexedDbPrefs(std::unique_ptr<engine::PrefsBackend> store);

    bool HasKey(const std::string& key) override;
    std::string GetString(const std::string& key, const std::string& fallback) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    bool Save() override;

  private:
    std::unique_ptr<engine::PrefsBackend> store_;
};

}  // namespace app
