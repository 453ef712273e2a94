// zedavavo: the game in a desktop window. Until the game's own scene exists it shows the render demo.

#include "app/PlatformServices.h"
#include "content/DemoScene.h"
#include "content/SoundCatalogue.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/DataDirectory.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/Tweens.h"

int main() {
    engine::Log::Info("Zedavavo {0}", engine::Application::version());
    engine::SdlPlatform platform;
    if (!platform.Open()) return 1;
    app::InstallPlatformServices(engine::DataDirectory::Path());
    engine::TaskScheduler::Install(platform.loop());
    engine::Tweens::Install(platform.loop());
    engine::AudioDevice::OpenOrFallBack();  // silent, with a warning, when no audio device opens

    const game::SoundsStorage sounds = content::LoadSoundCatalogue(content::SoundDirectory());
    content::BuildSoundManager(platform.scene(), sounds);
    content::BuildDemoScene(platform.scene());
    const int exitCode = platform.Run();

    platform.scene().Clear();
    engine::AudioDevice::Close();
    app::ShutDownPlatformServices();
    return exitCode;
}
