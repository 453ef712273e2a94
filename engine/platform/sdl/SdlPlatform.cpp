/*
 * Ties the window, input translator, frame loop and renderer into one running program. Open must
 * succeed before Run, since the phase handlers and the renderer are made there on the window's
 * device. Each turn of Run pumps events, slides the keyboard finger, runs and presents one frame,
 * then sleeps until the pacer's wake time. Events reach the loop only through the pause and quit
 * flags in Application, which Run checks again on every turn.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/StartupTimeline.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/FramePacer.h"
#include "engine/platform/sdl/SdlUrlOpener.h"

namespace engine {

// loop_ is built from scene_ and clock_, so both must stay declared before it in the class.
SdlPlatform::SdlPlatform(SdlWindowOptions options) : options_(std::move(options)), loop_(scene_, clock_) {
    StartupTimeline::Mark("program loaded");
}

SdlPlatform::~SdlPlatform() {
    scene_.Clear();  // renderers go before the device they were drawn with
    graphics_.reset();
    window_.reset();
}

bool SdlPlatform::Open() {
    window_ = SdlGlWindow::Open(options_);
    if (!window_) return false;
    input_.SetSizes(window_->windowWidth(), window_->windowHeight(), window_->drawableWidth(),
                    window_->drawableHeight());
    Input::Reset();
    inputPhase_ = loop_.AddPhaseHandler(Phase::Input, [](const FrameTime&) { Input::BeginFrame(); });
    graphics_ = std::make_unique<Graphics>(window_->device());
    renderPhase_ =
        loop_.AddPhaseHandler(Phase::Render, [this](const FrameTime&) { graphics_->Render(scene_); });
    UrlOpener::Use(std::make_unique<SdlUrlOpener>());
    return true;
}

void SdlPlatform::Pause(bool paused) {
    // Minimising or backgrounding can raise several events for one change; comparing with the
    // current state passes on a single notice.
    if (Application::isPaused() != paused) Application::NotifyPause(paused);
}

void SdlPlatform::HandleEvent(const SDL_Event& event) {
    // The translator sees each event first, and whatever it claims never reaches the switch below.
    if (input_.Handle(event)) return;
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            Application::Quit();
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE) Application::Quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            Pause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            Pause(false);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    Pause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    Pause(false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // HandleEvent is public, so a resize may arrive before Open has made the
                    // window.
                    if (!window_) break;
                    window_->UpdateSize();
                    input_.SetSizes(window_->windowWidth(), window_->windowHeight(), window_->drawableWidth(),
                                    window_->drawableHeight());
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

void SdlPlatform::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

int SdlPlatform::Run() {
    if (!window_) {
        Log::Error("SdlPlatform::Run without an open window");
        return 1;
    }
    StartupTimeline::Mark("scene");
    FramePacer pacer(window_->refreshPeriod(), window_->vsync());
    double lastPump = clock_.Now();
    while (!Application::quitRequested()) {
        PumpEvents();
        const double pumped = clock_.Now();
        input_.Advance(pumped - lastPump);  // held steering keys slide by the time since the last pump
        // Updated on paused turns too, so the time spent hidden does not add up into one long
        // slide on resume.
        lastPump = pumped;
        if (Application::isPaused()) {
            // With a null event SDL leaves what arrived in the queue for the next PumpEvents; the
            // timeout bounds each wait to about 100 ms.
            SDL_WaitEventTimeout(nullptr, 100);  // nothing to draw while hidden
            continue;
        }
        RunFrame();
        if (!options_.paceToRefresh) continue;
        const double now = clock_.Now();
        const double wake = pacer.FrameDone(now, Application::refreshesPerFrame());
        if (wake > now) std::this_thread::sleep_for(std::chrono::duration<double>(wake - now));
    }
    LogFrameRate();
    // Sent while the scene and window still exist; the destructor clears them later.
    Application::NotifyQuit();
    return 0;
}

// How fast the game drew, for the idle measurement (scripts/measure-startup): over the whole run, and over
// its last frames (the still screen the script measures).
void SdlPlatform::LogFrameRate() const {
    // A rate needs at least one interval, so two presented frames.
    if (framesPresented_ < 2) return;
    const long long newest = framesPresented_ - 1;
    // After 1000 frames newest is 999 and oldest 744: the ring's 256 stamps span 255 intervals,
    // and 255 intervals in 4.25 s log as 60 frames per second.
    const long long oldest = std::max(0LL, framesPresented_ - static_cast<long long>(kRecentFrames));
    const auto at = [this](long long frame) {
        return presentedAt_[static_cast<std::size_t>(frame) % kRecentFrames];
    };
    // Equal stamps would make the division below divide by zero.
    if (at(newest) <= at(oldest)) return;
    Log::Info("{0} frames presented in {1} ms; the last {2} at {3} frames per second", framesPresented_,
              std::lround((at(newest) - firstPresentedAt_) * 1000.0), newest - oldest,
              std::lround(static_cast<double>(newest - oldest) / (at(newest) - at(oldest))));
}

void SdlPlatform::RunFrame() {
    loop_.RunFrameFromClock();
    window_->Present();
    const double now = clock_.Now();
    if (framesPresented_ == 0) firstPresentedAt_ = now;
    // Indexed before the count goes up, so frame n sits in slot n % 256, where LogFrameRate looks
    // for it; frame 256 overwrites frame 0, which is why the first time is kept separately.
    presentedAt_[static_cast<std::size_t>(framesPresented_) % kRecentFrames] = now;
    ++framesPresented_;
    if (!firstFrameShown_) {
        firstFrameShown_ = true;
        Log::Info("{0}", StartupTimeline::Finish("first frame"));
    }
}

}  // namespace engine
