// zedavavo: the game in a desktop window. The window opens at once and the first frame shows the splash;
// the mouse is the finger. Esc or closing the window quits and saves; minimising it pauses and saves.

#include "app/PlatformServices.h"
#include "content/GameScene.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/AudioDevice.h"
#include "engine/platform/sdl/DataDirectory.h"
#include "engine/platform/sdl/DataDirectoryLock.h"
#include "engine/platform/sdl/MessageBox.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/gl/GlUiRenderer.h"

int main() {
    engine::Log::Info("Zedavavo {0}", engine::Application::version());
    const std::string dataDirectory = engine::DataDirectory::Path();
    const engine::DataDirectoryLock dataLock(dataDirectory);
    if (dataLock.heldElsewhere()) {
        app::SayAlreadyRunning(dataDirectory);
        return 1;
    }
    engine::SdlPlatform platform;
    if (!platform.Open()) return 1;
    const auto ui = engine::CreateGlUiRenderer(platform.window().device());
    if (!ui) return 1;
    app::InstallPlatformServices(dataDirectory, platform.loop());
    engine::AudioDevice::OpenOrFallBack();  // silent, with a warning, when no audio device opens

    engine::SdlGlWindow& window = platform.window();
    const auto screen = [&window] {
        return engine::Vector2(static_cast<float>(window.drawableWidth()),
                               static_cast<float>(window.drawableHeight()));
    };
    int exitCode = 0;
    {
        content::GameSceneStart started = content::GameScene::Start(
            platform.loop(), {.screenSize = screen, .uiRenderer = ui.get(), .device = &window.device()});
        if (started.game) {
            exitCode = platform.Run();
        } else {
            engine::MessageBox::ShowError("Zedavavo cannot start", started.error);
            exitCode = 1;
        }
    }  // the scene goes first: the game flow saves as it is destroyed
    engine::AudioDevice::Close();
    app::ShutDownPlatformServices();
    return exitCode;
}
