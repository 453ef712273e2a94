/*
 * Copies the path SDL allocates into a string, then frees SDL's buffer, which the caller owns.
 */
#include "engine/platform/sdl/DataDirectory.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

std::string DataDirectory::Path() {
    char* path = SDL_GetPrefPath("Zedavavo", "Zedavavo");
    if (!path) {
        Log::Error("no data directory: {0}", SDL_GetError());
        return {};
    }
    std::string result(path);
    SDL_free(path);
    return result;
}

}  // namespace engine
