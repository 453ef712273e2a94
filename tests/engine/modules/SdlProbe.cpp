// Must not build: SDL outside engine/platform.
#include <SDL.h>
