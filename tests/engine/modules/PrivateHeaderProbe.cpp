// Must not build: a module reaching into physics' inside.
#include "engine/physics/BulletWorld.h"
