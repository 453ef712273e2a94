/*
 * Hands the URL to SDL and turns its result code into a bool, logging SDL's reason on failure.
 */
#include "engine/platform/sdl/SdlUrlOpener.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

bool SdlUrlOpener::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("OpenURL failed for {0}: {1}", url, SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
