#pragma once
// A message to the player outside the game's own screens, for the few failures that stop the game before it
// can draw anything. Where no window system can show it (a headless run), the log alone carries it.

#include <string>

namespace engine {

class MessageBox {
  public:
    // Logs `text` as an error and shows it in a box with an OK button; returns when the player closed it.
    static void ShowError(const std::string& title, const std::string& text);
};

}  // namespace engine
