#pragma once
// How the game gets its sound: the SDL_mixer device when one opens, otherwise the headless backend with a
// warning, so that a machine without a sound card still runs the game (silently).

namespace engine {

class AudioDevice {
  public:
    // Installs the SDL_mixer backend, or on failure a headless one and logs a warning with SDL's reason.
    // Returns true when a device opened.
    static bool OpenOrFallBack();
    // Installs the headless backend again (closes the device).
    static void Close();
};

}  // namespace engine
