/*
 * Answers every preference call straight from one map, so a change is seen by the next read.
 */
#include "engine/prefs/MemoryPrefs.h"

namespace engine {

bool MemoryPrefs::HasKey(const std::string& key) {
    return values_.count(key) > 0;
}

std::string MemoryPrefs::GetString(const std::string& key, const std::string& fallback) {
    const auto it = values_.find(key);
    // The fallback is for a missing key only; a stored empty string is returned as it is.
    return it == values_.end() ? fallback : it->second;
}

void MemoryPrefs::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
}

void MemoryPrefs::DeleteKey(const std::string& key) {
    values_.erase(key);
}

bool MemoryPrefs::Save() {
    ++saveCount_;
    return true;
}

}  // namespace engine
