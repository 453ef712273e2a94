#pragma once
// The GL render device as the platform sees it: made on a current GLES 3.0 or GL 3.3 core context from the
// context's own loader, sized to the drawable. Its implementation (GlRenderDevice) and every GL header stay
// inside engine/render/gl.

#include <memory>
#include <string>

#include "engine/render/RenderDevice.h"

namespace engine {

// The context's GetProcAddress.
using GlProcLoader = void* (*)(const char* name);

class GlDevice : public RenderDevice {
  public:
    // Null (with the reason logged) when entry points are missing or a shader fails to build. `gles` says
    // which GLSL dialect the context takes.
    static std::unique_ptr<GlDevice> Create(GlProcLoader loader, bool gles, int width, int height);

    // The drawable size (after a window resize).
    virtual void SetSize(int width, int height) = 0;
    // "OpenGL ES 3.2 Mesa ..." and the like.
    virtual const std::string& versionText() const = 0;
};

}  // namespace engine
