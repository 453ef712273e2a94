/*
 * Logs the text before opening the box, which blocks until closed and may fail to show.
 */
#include "engine/platform/sdl/MessageBox.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

void MessageBox::ShowError(const std::string& title, const std::string& text) {
    Log::Error("{0}", text);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace engine
