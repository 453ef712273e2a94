/*
 * Forwards each static call to the single backend held by Installed, which Use swaps. Values are
 * not carried over from the old backend to the new.
 */
#include "engine/prefs/Prefs.h"

#include "engine/prefs/MemoryPrefs.h"

namespace engine {

namespace {
// Built on first call, so it is ready however early that comes. Returns a reference so that Use
// can replace the pointer.
std::unique_ptr<PrefsBackend>& Installed() {
    static std::unique_ptr<PrefsBackend> backend = std::make_unique<MemoryPrefs>();
    return backend;
}
}  // namespace

bool Prefs::HasKey(const std::string& key) {
    return Installed()->HasKey(key);
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    return Installed()->GetString(key, fallback);
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    Installed()->SetString(key, value);
}

void Prefs::DeleteKey(const std::string& key) {
    Installed()->DeleteKey(key);
}

bool Prefs::Save() {
    return Installed()->Save();
}

std::unique_ptr<PrefsBackend> Prefs::Use(std::unique_ptr<PrefsBackend> backend) {
    std::unique_ptr<PrefsBackend> previous = std::move(Installed());
    // Never left null, because the forwarding calls dereference it unchecked.
    Installed() = backend ? std::move(backend) : std::make_unique<MemoryPrefs>();
    return previous;
}

}  // namespace engine
