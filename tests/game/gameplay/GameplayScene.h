/*
 * Runs scene components frame by frame and records their outward effects as text entries, which
 * tests compare with one expected list, so order and number count as much as content. The fixture
 * hooks tweens, tasks and physics into the loop and installs a vibration backend and a listener
 * component, which write to the same journal. Tests build objects with Rider and TriggerBox, wire
 * them to the run and storage members and advance time with Frames. Time scale, random numbers,
 * tweens, tasks and the vibrator are reached through static calls, so the constructor and
 * destructor keep one test's state out of the next.
 */
#pragma once
// A level-sized world for the obstacle and pickup tests: a scene on a virtual clock with physics, tweens and
// tasks, the shared assets the components are wired to, a rider trigger that can be driven along the tube,
// and a journal of what reaches the outside (channel raises and vibration pulses), in order.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/ScopedConnection.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Vibrator.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/Tweens.h"
#include "game/audio/SoundManager.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameStorage.h"
#include "game/core/Tags.h"
#include "game/gameplay/ParticleController.h"
#include "game/profile/Player.h"
#include "game/profile/PlayerStorage.h"
#include "game/ui/GamePanelController.h"

namespace gameplay_test {

using Journal = std::vector<std::string>;

// The default stream format writes whole numbers without decimals and others with up to six
// significant digits, so (0, 0.25, 5) becomes "0,0.25,5".
inline std::string Text(const engine::Vector3& v) {
    std::ostringstream out;
    out << v.x << "," << v.y << "," << v.z;
    return out.str();
}

// Every pulse as "vibrate N".
class JournalVibrator final : public engine::VibratorBackend {
  public:
    // Keeps only a reference, so the journal has to outlive the backend.
    explicit JournalVibrator(Journal& journal) : journal_(journal) {}
    void Vibrate(std::int64_t milliseconds) override {
        journal_.push_back("vibrate " + std::to_string(milliseconds));
    }
    // The timings are dropped: an entry tells that a pattern was requested, not which one.
    void Vibrate(const std::vector<std::int64_t>&, int) override { journal_.push_back("vibrate pattern"); }
    void Cancel() override { journal_.push_back("vibrate cancel"); }

  private:
    Journal& journal_;
};

// Hears the channels the level's objects raise, as the display, the sound manager, the pool and the coin
// counter would.
class ChannelListener : public engine::Component {
  public:
    explicit ChannelListener(Journal& journal) : journal_(journal) {}
    // The channels are static and outlast the scene, so each subscription made here needs its
    // match in OnDisable, with the same method.
    void OnEnable() override {
        game::GamePanelController::ShowReactionAction.Subscribe(*this, &ChannelListener::Reaction);
        game::ParticleController::PlayParticleAction.Subscribe(*this, &ChannelListener::Particle);
        game::SoundManager::PlaySomeSoundOnce.Subscribe(*this, &ChannelListener::Sound);
        game::Player::PlayerChangeCoinAction.Subscribe(*this, &ChannelListener::Coins);
    }
    void OnDisable() override {
        game::GamePanelController::ShowReactionAction.Unsubscribe(*this, &ChannelListener::Reaction);
        game::ParticleController::PlayParticleAction.Unsubscribe(*this, &ChannelListener::Particle);
        game::SoundManager::PlaySomeSoundOnce.Unsubscribe(*this, &ChannelListener::Sound);
        game::Player::PlayerChangeCoinAction.Unsubscribe(*this, &ChannelListener::Coins);
    }
    void Reaction() { journal_.push_back("reaction"); }
    void Particle(engine::Vector3 at, game::ParticleType type) {
        journal_.push_back("particle " + std::string(game::ToString(type)) + " at " + Text(at));
    }
    void Sound(game::SoundType type) { journal_.push_back("sound " + std::string(game::ToString(type))); }
    void Coins() { journal_.push_back("coins changed"); }

  private:
    Journal& journal_;
};

// Moves its object by `velocity` each physics step, as the rider advances.
class StepMover : public engine::Component {
  public:
    // Using the fixed step instead of the frame time makes the path independent of the frame
    // length: 10 units per second is 0.2 per step of 0.02 s.
    void FixedUpdate() override {
        transform().SetPosition(transform().position() + velocity * engine::Time::fixedDeltaTime());
    }
    engine::Vector3 velocity{0.0f};
};

class GameplayScene : public ::testing::Test {
  protected:
    GameplayScene() {
        engine::Time::SetTimeScale(1.0f);
        // A fixed seed gives each test the same random sequence.
        engine::Random::InitState(3);
        phases.push_back(loop.AddPhaseHandler(engine::Phase::Tweens, &engine::Tweens::Update));
        phases.push_back(loop.AddPhaseHandler(engine::Phase::Tasks, &engine::TaskScheduler::Run));
        engine::PhysicsWorld& world = engine::PhysicsWorld::Of(scene);
        // Without gravity a body that is not kinematic stays where a test puts it until something
        // else moves it.
        world.SetGravity(engine::Vector3(0.0f));
        phases.push_back(loop.AddPhaseHandler(engine::Phase::Physics, world, &engine::PhysicsWorld::Step));
        engine::Vibrator::Use(std::make_unique<JournalVibrator>(journal));
        // The coin tests expect exactly this amount per coin.
        gameStorage.gameBaseParameters.coinReward = 55;
        scene.CreateGameObject("Listener").AddComponent<ChannelListener>(journal);
    }
    // Pending tweens and tasks go first, since their callbacks may refer to scene objects.
    // Clearing the scene then takes the listener off the channels while the journal still exists.
    // The vibration backend refers to the journal too, so it must not stay in use beyond this
    // body.
    ~GameplayScene() override {
        engine::Tweens::Reset();
        engine::TaskScheduler::Reset();
        scene.Clear();
        engine::Vibrator::Use(nullptr);
        engine::Time::SetTimeScale(1.0f);
    }

    // The default of 0.02 s gives one physics step per frame; a dt of 0 runs a frame in which no
    // time passes.
    void Frames(int count, float dt = 0.02f) {
        for (int i = 0; i < count; ++i) loop.RunFrame(dt);
    }

    // The rider's trigger: a "Player" box on a kinematic body, like the rider's own.
    engine::GameObject& Rider(const engine::Vector3& position,
                              const engine::Vector3& velocity = engine::Vector3(0.0f),
                              const engine::Vector3& size = engine::Vector3(1.0f, 2.0f, 1.0f)) {
        engine::GameObject& rider = scene.CreateGameObject("Rider");
        rider.SetTag(std::string(game::Tags::Player));
        rider.transform().SetPosition(position);
        auto& box = rider.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(true);
        rider.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        // With the default velocity of zero the mover leaves the rider in place, and the test
        // drives it with SetPosition.
        rider.AddComponent<StepMover>().velocity = velocity;
        return rider;
    }

    // A static trigger box with a tag.
    engine::GameObject& TriggerBox(const std::string& name, const std::string& tag,
                                   const engine::Vector3& position, const engine::Vector3& size,
                                   engine::Transform* parent = nullptr) {
        engine::GameObject& object = scene.CreateGameObject(name, parent);
        object.SetTag(tag);
        // The position is in world space even when a parent is given, so a child box does not add
        // its parent's offset.
        object.transform().SetPosition(position);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(true);
        return object;
    }

    // Members are destroyed in reverse order, so the journal, run state and storages below go
    // before the scene, although components in it point at them. That is why the destructor body
    // clears the scene itself.
    engine::Scene scene;
    engine::VirtualClock clock;
    // Built from the scene and the clock, so it has to be declared after both.
    engine::Loop loop{scene, clock};
    std::vector<engine::ScopedConnection> phases;
    Journal journal;
    game::DependencyContainer run;
    game::GameStorage gameStorage;
    game::PlayerStorage playerStorage;
};

}  // namespace gameplay_test
