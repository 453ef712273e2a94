#pragma once
// Where the game keeps its files (preferences, analytics logs): SDL_GetPrefPath, which honours XDG_DATA_HOME
// on Linux and gives the app's private storage on phones. Ends with a path separator.

#include <string>

namespace engine {

class DataDirectory {
  public:
    // Made on first use; empty (with an error logged) when the platform gives none.
    static std::string Path();
};

}  // namespace engine
