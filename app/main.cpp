// zedavavo: the game. Until the window exists this runs the runtime headless for a short while and prints
// what happens, frame by frame.

#include "content/DemoScene.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"

int main() {
    engine::Scene scene;
    engine::VirtualClock clock;
    engine::Loop loop(scene, clock);
    engine::Log::Info("Zedavavo {0}: headless runtime demo", engine::Application::version());
    content::BuildDemoScene(scene);
    constexpr int kFrames = 10;
    for (int i = 0; i < kFrames; ++i) loop.RunFrame(1.0f / 60.0f);
    engine::Application::NotifyQuit();
    return 0;
}
