// zedavavo: the game in a desktop window. Until the game's own scene exists it shows the render demo.

#include "content/DemoScene.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlPlatform.h"

int main() {
    engine::Log::Info("Zedavavo {0}", engine::Application::version());
    engine::SdlPlatform platform;
    if (!platform.Open()) return 1;
    content::BuildDemoScene(platform.scene());
    return platform.Run();
}
