// Must not build: GL entry points outside the GL backend, even from the platform that makes the context.
#include "engine/render/gl/GlApi.h"
