// zedavavo: the game in a desktop window. Until the game's own scene exists it shows the render demo with
// the UI demo screen over it (the mouse is the finger: buttons, toggles, the slider and the list respond).

#include "app/PlatformServices.h"
#include "content/DemoScene.h"
#include "content/SoundCatalogue.h"
#include "content/UiDemoScreen.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ScopedConnection.h"
#include "engine/platform/sdl/AudioDevice.h"
#include "engine/platform/sdl/DataDirectory.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/gl/GlUiRenderer.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiInput.h"

int main() {
    engine::Log::Info("Zedavavo {0}", engine::Application::version());
    engine::SdlPlatform platform;
    if (!platform.Open()) return 1;
    const auto ui = engine::CreateGlUiRenderer(engine::SdlGlWindow::glLoader());
    if (!ui) return 1;
    app::InstallPlatformServices(engine::DataDirectory::Path(), platform.loop());

    engine::SdlGlWindow& window = platform.window();
    const auto screen = [&window] {
        return engine::Vector2(static_cast<float>(window.drawableWidth()),
                               static_cast<float>(window.drawableHeight()));
    };
    engine::Loop& loop = platform.loop();
    ui->SetScreenSize(screen);
    const engine::ScopedConnection uiRender =
        loop.AddPhaseHandler(engine::Phase::Render, *ui, &engine::UiRenderer::Render);
    engine::EventSystem events(&engine::UiInput::ReadTouches);
    const engine::ScopedConnection uiEvents =
        loop.AddPhaseHandler(engine::Phase::UIEvents, events, &engine::EventSystem::Update);
    const engine::ScopedConnection tasks =
        loop.AddPhaseHandler(engine::Phase::Tasks, &engine::TaskScheduler::Run);
    const engine::ScopedConnection tweens =
        loop.AddPhaseHandler(engine::Phase::Tweens, &engine::Tweens::Update);
    engine::AudioDevice::OpenOrFallBack();  // silent, with a warning, when no audio device opens

    const game::SoundsStorage sounds = content::LoadSoundCatalogue(content::SoundDirectory());
    content::BuildSoundManager(platform.scene(), sounds);
    content::BuildDemoScene(platform.scene());
    content::BuildUiDemoScreen(platform.scene(), screen());
    const int exitCode = platform.Run();

    platform.scene().Clear();
    engine::Tweens::Reset();
    engine::AudioDevice::Close();
    app::ShutDownPlatformServices();
    return exitCode;
}
