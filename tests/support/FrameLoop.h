#pragma once
// A scene with a loop on a virtual clock, with tweens and tasks installed; torn down clean after each test.

#include "engine/core/Clock.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/Tweens.h"

namespace testing_support {

class FrameLoop {
  public:
    FrameLoop() {
        engine::Time::SetTimeScale(1.0f);
        engine::Tweens::Install(loop);
        engine::TaskScheduler::Install(loop);
    }
    ~FrameLoop() {
        engine::Tweens::Reset();
        engine::TaskScheduler::Reset();
        scene.Clear();
        engine::Time::SetTimeScale(1.0f);
    }
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    void Run(int frames, float dt) {
        for (int i = 0; i < frames; ++i) loop.RunFrame(dt);
    }

    engine::Scene scene;
    engine::VirtualClock clock;
    engine::Loop loop{scene, clock};
};

}  // namespace testing_support
