// Must not build: Bullet outside engine/physics.
#include <btBulletDynamicsCommon.h>
