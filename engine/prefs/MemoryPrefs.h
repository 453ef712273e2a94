#pragma once
// Preferences kept in memory for the life of the object: tests, tools, and the store a process uses before
// one is installed. Save always succeeds and keeps nothing beyond the process.

#include <map>

#include "engine/prefs/PrefsBackend.h"

namespace engine {

class MemoryPrefs final : public PrefsBackend {
  public:
    bool HasKey(const std::string& key) override;
    std::string GetString(const std::string& key, const std::string& fallback) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    bool Save() override;

    // How often Save was called (tests of who saves when).
    int saveCount() const { return saveCount_; }
    // How many keys are stored (tests of what is kept).
    std::size_t keyCount() const { return values_.size(); }

  private:
    std::map<std::string, std::string> values_;
    int saveCount_ = 0;
};

}  // namespace engine
