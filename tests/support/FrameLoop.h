#pragma once
// A scene with a loop on a virtual clock, with tweens and tasks in its frame (and the scene's physics world
// and animators on request); torn down clean after each test.

#include <vector>

#include "engine/anim/Animators.h"
#include "engine/core/Clock.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/ScopedConnection.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/Tweens.h"

namespace testing_support {

class FrameLoop {
  public:
    FrameLoop() { engine::Time::SetTimeScale(1.0f); }
    ~FrameLoop() {
        engine::Tweens::Reset();
        engine::TaskScheduler::Reset();
        scene.Clear();
        engine::Time::SetTimeScale(1.0f);
    }
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // The scene's physics world, stepped from now on in the Physics phase.
    engine::PhysicsWorld& AddPhysics() {
        engine::PhysicsWorld& world = engine::PhysicsWorld::Of(scene);
        more.push_back(loop.AddPhaseHandler(engine::Phase::Physics, world, &engine::PhysicsWorld::Step));
        return world;
    }
    // The scene's animators, evaluated from now on in the Animators phase.
    void AddAnimators() {
        more.push_back(loop.AddPhaseHandler(engine::Phase::Animators, engine::Animators::Of(scene),
                                            &engine::Animators::Evaluate));
    }

    void Run(int frames, float dt) {
        for (int i = 0; i < frames; ++i) loop.RunFrame(dt);
    }

    engine::Scene scene;
    engine::VirtualClock clock;
    engine::Loop loop{scene, clock};
    engine::ScopedConnection tweens = loop.AddPhaseHandler(engine::Phase::Tweens, &engine::Tweens::Update);
    engine::ScopedConnection tasks = loop.AddPhaseHandler(engine::Phase::Tasks, &engine::TaskScheduler::Run);
    std::vector<engine::ScopedConnection> more;
};

}  // namespace testing_support
