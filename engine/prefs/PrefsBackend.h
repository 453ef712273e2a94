#pragma once
// Where the preferences live. Set/Delete change what Get returns at once; Save makes every change so far
// permanent. A read may retry a store that could not be read yet, so reads are not const. Backends are used
// from the main thread only.

#include <string>

namespace engine {

class PrefsBackend {
  public:
    virtual ~PrefsBackend() = default;

    virtual bool HasKey(const std::string& key) = 0;
    // The stored text, or `fallback` when the key is absent.
    virtual std::string GetString(const std::string& key, const std::string& fallback) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // Removes the key; nothing when it is absent.
    virtual void DeleteKey(const std::string& key) = 0;
    // True once the changes are permanent. On false the changes stay pending and a later Save retries them.
    virtual bool Save() = 0;
};

}  // namespace engine
