// zedavavo: the game. Until the window exists this runs the runtime headless for a short while and prints
// what happens, frame by frame.

#include "content/DemoScene.h"
#include "content/SoundCatalogue.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/tasks/TaskScheduler.h"

int main() {
    engine::Scene scene;
    engine::VirtualClock clock;
    engine::Loop loop(scene, clock);
    engine::Log::Info("Zedavavo {0}: headless runtime demo", engine::Application::version());
    engine::TaskScheduler::Install(loop);
    engine::AudioDevice::OpenOrFallBack();  // silent, with a warning, when no audio device opens
    const game::SoundsStorage sounds = content::LoadSoundCatalogue(content::SoundDirectory());
    content::BuildSoundManager(scene, sounds);
    content::BuildDemoScene(scene);
    constexpr int kFrames = 10;
    for (int i = 0; i < kFrames; ++i) loop.RunFrame(1.0f / 60.0f);
    engine::Application::NotifyQuit();
    scene.Clear();
    engine::AudioDevice::Close();
    return 0;
}
