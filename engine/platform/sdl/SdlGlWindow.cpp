#include "engine/platform/sdl/SdlGlWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/StartupTimeline.h"

namespace engine {

namespace {

struct ContextKind {
    bool gles;
    int major, minor;
    int profile;
};
constexpr ContextKind kContexts[] = {{true, 3, 0, SDL_GL_CONTEXT_PROFILE_ES},
                                     {false, 3, 3, SDL_GL_CONTEXT_PROFILE_CORE}};

constexpr const char* kNoDisplay =
    "no display to open the game's window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
    "zedavavo-sim plays the game headless";

// Without a display SDL falls back to drivers that draw into memory (printing the display libraries'
// complaints first), and the game would run unseen at full speed. Those drivers are for whoever asks for them
// by name (SDL_VIDEODRIVER=offscreen in tests and tools); a window meant to be seen refuses them.
bool NoDisplayFor(bool visible) {
#if defined(__linux__) && !defined(__ANDROID__)
    if (!visible || SDL_GetHint(SDL_HINT_VIDEODRIVER)) return false;
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return !set("DISPLAY") && !set("WAYLAND_DISPLAY");
#else
    (void)visible;
    return false;
#endif
}

bool MemoryOnlyDriver(bool visible) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!visible || !driver || SDL_GetHint(SDL_HINT_VIDEODRIVER)) return false;
    return std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
           std::strcmp(driver, "evdev") == 0;
}

// Mesa's software rasteriser (no GPU driver, a virtual display) starts a worker thread per core, and for
// frames of the game's size their hand-offs cost more than they bring: the still menu took 1.2 cores with 16
// workers and 0.8 with 4 (15 cores, Xvfb). A value the user set wins; GPU drivers never read it.
void LimitSoftwareRasteriserThreads() {
#if defined(__linux__) && !defined(__ANDROID__)
    ::setenv("LP_NUM_THREADS", "4", /*overwrite=*/0);
#endif
}

}  // namespace

std::unique_ptr<SdlGlWindow> SdlGlWindow::Open(const SdlWindowOptions& options) {
    // Video and the GL library stay loaded for the life of the process: reloading Mesa for every window is
    // slow, and a driver unloaded before exit hides its allocations from leak checkers.
    if (NoDisplayFor(options.visible)) {
        Log::Error("{0}", kNoDisplay);
        return nullptr;
    }
    static const bool ready = [] {
        LimitSoftwareRasteriserThreads();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || SDL_GL_LoadLibrary(nullptr) != 0) {
            Log::Error("SDL video: {0}", SDL_GetError());
            return false;
        }
        StartupTimeline::Mark("SDL video");
        return true;
    }();
    if (!ready) return nullptr;
    if (MemoryOnlyDriver(options.visible)) {
        Log::Error("{0}", kNoDisplay);
        return nullptr;
    }
    std::unique_ptr<SdlGlWindow> w(new SdlGlWindow());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    for (const ContextKind& kind : kContexts) {
        if (kind.gles && !options.tryGles) continue;
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kind.profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kind.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kind.minor);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the device draws depth into its own target
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags);
        if (!w->window_) {
            Log::Warning("SDL window ({0} {1}.{2}): {3}", kind.gles ? "GLES" : "GL", kind.major, kind.minor,
                         SDL_GetError());
            continue;
        }
        w->context_ = SDL_GL_CreateContext(w->window_);
        if (w->context_) {
            w->gles_ = kind.gles;
            break;
        }
        Log::Warning("SDL GL context ({0} {1}.{2}): {3}", kind.gles ? "GLES" : "GL", kind.major, kind.minor,
                     SDL_GetError());
        SDL_DestroyWindow(w->window_);
        w->window_ = nullptr;
    }
    if (!w->context_) {
        Log::Error("no GLES 3.0 or GL 3.3 context could be made");
        return nullptr;
    }
    StartupTimeline::Mark("window and GL context");
    w->vsync_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(w->window_, &dw, &dh);
    SDL_GetWindowSize(w->window_, &w->windowWidth_, &w->windowHeight_);
    w->device_ = GlDevice::Create(glLoader(), w->gles_, dw, dh);
    if (!w->device_) {
        Log::Error("the GL render device could not be made");
        return nullptr;
    }
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(w->window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        w->refreshPeriod_ = 1.0 / mode.refresh_rate;
    }
    Log::Info("GL: {0}, drawable {1}x{2}", w->device_->versionText(), dw, dh);
    StartupTimeline::Mark("render device");
    return w;
}

SdlGlWindow::~SdlGlWindow() {
    device_.reset();  // frees its GL objects while the context is still current
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
}

void SdlGlWindow::UpdateSize() {
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
    device_->SetSize(dw, dh);
}

void SdlGlWindow::Present() {
    SDL_GL_SwapWindow(window_);
}

GlProcLoader SdlGlWindow::glLoader() {
    return &SDL_GL_GetProcAddress;
}

}  // namespace engine
