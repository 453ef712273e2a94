/*
 * Wraps another preferences store: reads, writes and deletes go straight to it, and a Save that it
 * reports as successful also starts the page's copy to IndexedDB. An edit without a Save starts no
 * copy.
 */
#include "app/web/IndexedDbPrefs.h"

#include <emscripten.h>

namespace app {

IndexedDbPrefs::IndexedDbPrefs(std::unique_ptr<engine::PrefsBackend> store) : store_(std::move(store)) {}

bool IndexedDbPrefs::HasKey(const std::string& key) {
    return store_->HasKey(key);
}

std::string IndexedDbPrefs::GetString(const std::string& key, const std::string& fallback) {
    return store_->GetString(key, fallback);
}

void IndexedDbPrefs::SetString(const std::string& key, const std::string& value) {
    store_->SetString(key, value);
}

void IndexedDbPrefs::DeleteKey(const std::string& key) {
    store_->DeleteKey(key);
}

bool IndexedDbPrefs::Save() {
    if (!store_->Save()) return false;
    // Asynchronous: IndexedDB has the file once the page's zedavavoSynced counter moves on.
    EM_ASM({ Module.zedavavoSyncToIndexedDb(); });
    // True covers the wrapped store only; the copy may still be running.
    return true;
}

}  // namespace app
