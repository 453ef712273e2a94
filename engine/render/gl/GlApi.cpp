/*
 * Fills the Api table by asking the loader for each listed name with "gl" in front; a miss is
 * logged and the loop goes on, so one run reports them all.
 */
#include "engine/render/gl/GlApi.h"

#include "engine/core/Log.h"

namespace engine::gl {

bool Load(Api& api, ProcLoader loader) {
    bool complete = true;
#define ZEDAVAVO_GL_LOAD(type, name)                           \
    api.name = reinterpret_cast<type>(loader("gl" #name));     \
    if (!api.name) {                                           \
        Log::Error("GL: missing entry point {0}", "gl" #name); \
        complete = false;                                      \
    }
    ZEDAVAVO_GL_FUNCTIONS(ZEDAVAVO_GL_LOAD)
#undef ZEDAVAVO_GL_LOAD
    return complete;
}

}  // namespace engine::gl
