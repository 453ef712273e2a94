// zedavavo in the browser: the game on a WebGL 2 canvas that fills the page in portrait. The page's script
// (web/pre.js) has mounted the data directory on IDBFS and read it back from IndexedDB before main runs.
// The browser owns the frame loop: one frame per animation frame. A hidden page pauses and saves at once.

#include <emscripten.h>

#include <memory>
#include <string>

#include "app/PlatformServices.h"
#include "app/web/IndexedDbPrefs.h"
#include "content/GameScene.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StartupTimeline.h"
#include "engine/platform/sdl/AudioDevice.h"
#include "engine/platform/sdl/DataDirectory.h"
#include "engine/platform/sdl/MessageBox.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderScaleGovernor.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlUiRenderer.h"
#include "game/ui/RenderScaleChoice.h"

namespace {

struct WebGame {
    engine::SdlPlatform platform;
    std::unique_ptr<engine::UiRenderer> ui;
    std::unique_ptr<content::GameScene> game;
};

WebGame* theGame = nullptr;

void Frame(void*) {
    theGame->platform.PumpEvents();
    if (engine::Application::isPaused()) return;
    theGame->platform.RunFrame();
}

// A shipped file is bad: the page says why, and the game does not start.
int RefuseToStart(const std::string& why) {
    engine::MessageBox::ShowError("Zedavavo cannot start", why);
    return 1;
}

}  // namespace

// Called by the page when it is hidden or closed: the animation frames stop then, so the pause (and with it
// the save) cannot wait for the next frame's events.
extern "C" EMSCRIPTEN_KEEPALIVE void ZedavavoPageHidden() {
    if (theGame && !engine::Application::isPaused()) engine::Application::NotifyPause(true);
}

// Fixes the render scale (the automatic choice stops) until the player chooses in the settings; 0 makes it
// automatic again. For measuring a frame's cost at a known scale.
extern "C" EMSCRIPTEN_KEEPALIVE void ZedavavoFixRenderScale(float scale) {
    engine::RenderSettings& settings = engine::RenderSettings::current();
    if (scale <= 0.0f) {
        game::RenderScaleChoice::Automatic().Apply();
        return;
    }
    settings.automaticRenderScale = false;
    settings.renderScale = scale;
}

int main() {
    engine::Log::Info("Zedavavo {0} (web)", engine::Application::version());
    const std::string dataDirectory = engine::DataDirectory::Path();
    theGame = new WebGame();  // lives as long as the page
    // What needs no GL goes first: a fresh browser's first WebGL context waits for its GPU process to start,
    // and the profile, the audio context and the level files are opened and read meanwhile.
    app::InstallPlatformServices(dataDirectory, theGame->platform.loop());
    if (!dataDirectory.empty())
        engine::Prefs::Use(std::make_unique<app::IndexedDbPrefs>(engine::Prefs::Use(nullptr)));
    engine::AudioDevice::OpenOrFallBack();  // the page resumes the audio context on the first tap
    content::GameLevelsRead levels = content::ReadGameLevels();
    if (!levels.files) return RefuseToStart(levels.error);
    engine::StartupTimeline::Mark("level files");
    if (!theGame->platform.Open()) return 1;
    theGame->ui = engine::CreateGlUiRenderer(theGame->platform.window().device());
    if (!theGame->ui) return 1;

    engine::SdlGlWindow& window = theGame->platform.window();
    const auto screen = [&window] {
        return engine::Vector2(static_cast<float>(window.drawableWidth()),
                               static_cast<float>(window.drawableHeight()));
    };
    content::GameSceneStart started = content::GameScene::Start(
        theGame->platform.loop(), content::GameSceneSetup{.screenSize = screen,
                                                          .uiRenderer = theGame->ui.get(),
                                                          .device = &window.device(),
                                                          .levels = std::move(levels.files)});
    if (!started.game) return RefuseToStart(started.error);
    theGame->game = std::move(started.game);
    engine::StartupTimeline::Mark("scene");
    // The 3D scene's resolution follows the measured frame time, so a weak GPU keeps 60 frames per second.
    theGame->platform.scene().CreateGameObject("RenderScale").AddComponent<engine::RenderScaleGovernor>();
    EM_ASM({ Module.zedavavoStarted(); });
    emscripten_set_main_loop_arg(Frame, nullptr, 0, false);
    return 0;
}
