/*
 * Builds a scripted ride through the reference level and tallies what happens on it. The
 * constructor wires the phase handlers, assets, level and rider together, then raises the start
 * events and puts a finger down. After that, calls to Frame() move the finger and run the loop one
 * frame at a time. Contacts and effects are counted as they happen by components placed on the
 * rider and the coins, while taken coins and dissolved walls are read off the scene when Counts()
 * is called. Tweens, tasks, input and the vibrator are process-wide, so the destructor resets them
 * after clearing the scene.
 */
#include "bench/support/ReferenceRun.h"

#include <string>
#include <vector>

#include "content/SceneAssets.h"
#include "content/effects/ParticleEffects.h"
#include "content/levels/bench/ReferenceLevel.h"
#include "content/rider/Rider.h"
#include "engine/anim/Animators.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScopedConnection.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/services/Vibrator.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/Tweens.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameStorage.h"
#include "game/core/LevelController.h"
#include "game/core/StoreStorage.h"
#include "game/core/Tags.h"
#include "game/gameplay/CameraController.h"
#include "game/gameplay/CoinObject.h"
#include "game/gameplay/DestructionBarrier.h"
#include "game/gameplay/ParticleController.h"
#include "game/gameplay/PlayerController.h"
#include "game/gameplay/ZedavavoController.h"
#include "game/profile/PlayerStorage.h"

namespace bench {

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The Down event and the later Move events must carry the same id to be one continuing drag.
constexpr std::int64_t kFinger = 3;
constexpr float kFingerX = 540.0f;
constexpr float kFingerY = 480.0f;
constexpr float kCameraNear = 0.05f;
const engine::Vector3 kTriggerSize{1.0f, 2.0f, 1.0f};

// On the rider's root: counts what the rider's trigger enters, by kind, and the effects the pool plays (a
// coin's burst; a wall's explosion when its bullet hits).
class EntryCounter : public engine::Component {
  public:
    ReferenceCounts counts;
    // The walls' firing zones entered: each fires its wall.
    int wallsFired = 0;

    // The channel is static and outlives this component, so each subscription is paired with the
    // removal in OnDisable; otherwise it would go on calling a destroyed counter.
    void OnEnable() override {
        game::ParticleController::PlayParticleAction.Subscribe(*this, &EntryCounter::Played);
    }
    void OnDisable() override {
        game::ParticleController::PlayParticleAction.Unsubscribe(*this, &EntryCounter::Played);
    }
    void OnTriggerEnter(engine::Collider& other) override {
        const engine::GameObject& touched = other.gameObject();
        // The three tests are independent: a touched object that has both the wall tag and the
        // component adds to wallEntries and to wallsFired.
        if (touched.CompareTag(game::Tags::Barrier)) ++counts.obstacleEntries;
        if (touched.CompareTag(game::Tags::DestructionBarrier)) ++counts.wallEntries;
        if (touched.GetComponent<game::DestructionBarrier>()) ++wallsFired;
    }

  private:
    void Played(engine::Vector3 /*position*/, game::ParticleType type) {
        if (type == game::ParticleType::Coin) ++counts.coinBursts;
        if (type == game::ParticleType::Explosion) ++counts.wallsHit;
    }
};

// On each coin: counts the rider's trigger entering it. The coin hears the entry first (its object was made
// before the rider's) and switches itself off, so the rider never hears it.
class CoinEntryWitness : public engine::Component {
  public:
    explicit CoinEntryWitness(ReferenceCounts& counts) : counts_(counts) {}
    void OnTriggerEnter(engine::Collider& other) override {
        if (other.gameObject().CompareTag(game::Tags::Player)) ++counts_.coinEntries;
    }

  private:
    // Refers to the counts inside the rider's EntryCounter, which must therefore live as long as
    // the coins can still be entered.
    ReferenceCounts& counts_;
};

}  // namespace

// Members are destroyed in reverse order: the phase connections go before the loop in `headless`
// that they are attached to. The storages are released after the destructor's body has cleared the
// scene, so scene objects can still use them while being torn down.
struct ReferenceRun::Parts {
    explicit Parts(const Options& options)
        : headless({.width = options.width, .height = options.height, .render = options.draw}),
          scale(options.scale) {}

    engine::HeadlessPlatform headless;
    int scale;
    std::vector<engine::ScopedConnection> phases;
    game::DependencyContainer state;
    game::PlayerStorage players;
    game::GameStorage gameStorage;
    game::StoreStorage store;
    content::SceneAssets assets;
    // The scene owns these three objects; the pointers are valid until Clear().
    game::PlayerController* rider = nullptr;
    EntryCounter* counter = nullptr;
    engine::GameObject* level = nullptr;
};

// Entries() of this result is 21 + 150 + 40 = 211.
ReferenceCounts DescribedReferenceCounts() {
    return {.obstacleEntries = 21,
            .coinEntries = 150,
            .wallEntries = 40,
            .coinsTaken = 150,
            .coinBursts = 150,
            .wallsHit = 40,
            .wallsDissolved = 40};
}

ReferenceRun::ReferenceRun(Options options) : parts_(std::make_unique<Parts>(options)) {
    Parts& p = *parts_;
    // Time settings are process-wide too, so they are set here instead of relying on what ran
    // before.
    engine::Time::SetTimeScale(1.0f);
    engine::Time::SetFixedDeltaTime(0.02f);
    engine::Input::Reset();
    engine::Vibrator::Use(std::make_unique<engine::NullVibrator>());
    engine::Scene& scene = p.headless.scene();
    engine::Loop& loop = p.headless.loop();
    using engine::Phase;
    p.phases.push_back(
        loop.AddPhaseHandler(Phase::Physics, engine::PhysicsWorld::Of(scene), &engine::PhysicsWorld::Step));
    p.phases.push_back(loop.AddPhaseHandler(Phase::Tasks, &engine::TaskScheduler::Run));
    p.phases.push_back(loop.AddPhaseHandler(Phase::Tweens, &engine::Tweens::Update));
    p.phases.push_back(
        loop.AddPhaseHandler(Phase::Animators, engine::Animators::Of(scene), &engine::Animators::Evaluate));

    for (int b = 0; b < 5; ++b)
        p.store.boards.emplace_back(static_cast<game::BoardType>(b), engine::SpriteHandle(),
                                    engine::Prefab());
    p.assets.dependencyContainer = &p.state;
    p.assets.playerStorage = &p.players;
    p.assets.gameStorage = &p.gameStorage;
    p.assets.storeStorage = &p.store;
    engine::GameObject& camera = scene.CreateGameObject("Main Camera");
    p.assets.mainCamera = &camera.AddComponent<engine::Camera>();
    p.assets.mainCamera->nearClipPlane = kCameraNear;
    p.assets.mainCamera->farClipPlane = content::kReferenceLength;

    content::BuildParticlePool(scene);
    p.level = &content::BuildReferenceLevel(scene, p.assets, options.scale);
    game::PlayerController& rider = content::BuildRider(scene, p.assets);
    p.rider = &rider;
    rider.barrierEndsRun = false;
    rider.moveSpeed = content::kReferenceSpeed;
    auto* trigger = rider.gameObject().GetComponent<engine::BoxCollider>();
    trigger->SetSize(kTriggerSize);
    // The centre is in the rider's own space, so the box follows the board as the rider moves.
    trigger->SetCenter(rider.zedavavoTransform->localPosition());
    // The counter has to exist before the witnesses below, which keep a reference to its counts.
    p.counter = &rider.gameObject().AddComponent<EntryCounter>();
    for (game::CoinObject* coin : p.level->GetComponentsInChildren<game::CoinObject>())
        coin->gameObject().AddComponent<CoinEntryWitness>(p.counter->counts);

    // The level's start as the game makes it, without the camera's flight in and the start boost: the ride
    // is at its speed from the first frame.
    engine::Transform& spawn = *p.level->GetComponent<game::LevelController>()->PlayerSpawnPoint();
    game::ZedavavoController::ChangedBoardAction.Raise();
    game::PlayerController::EffectShowPlayerAction.Raise();
    game::PlayerController::SetPlayerBodyPositionAction.Raise(spawn);
    game::PlayerController::SetPlayerPositionAction.Raise(spawn);
    p.state.InGame = true;
    rider.StartMove();
    content::BuildCameraRig(p.assets);
    // Raised after the camera rig is built, since a raise reaches just the listeners already
    // subscribed.
    game::CameraController::SetTargetAction.Raise(*rider.cameraTarget);
    rider.isMove = true;
    // Sets the point that the drag starts from; the first Move is measured against it.
    engine::Input::QueueEvent({engine::TouchEvent::Kind::Down, kFinger, {kFingerX, kFingerY}});
}

ReferenceRun::~ReferenceRun() {
    parts_->headless.scene().Clear();
    engine::Tweens::Reset();
    engine::TaskScheduler::Reset();
    engine::Input::Reset();
    engine::Vibrator::Use(nullptr);
}

void ReferenceRun::Frame() {
    // The steering adds the finger's sideways pixels to the roll (one degree each) and rolls by its negative;
    // the target is the path's roll at the time this frame ends, where the rider will be.
    const float seconds = static_cast<float>(frame_ + 1) * kFrame;
    // The offset is taken from the fixed start point, so it stands for the whole roll so far. With
    // a path roll of 30 degrees and a sensitivity of 0.5, x is 540 - 60 = 480: 60 pixels to the
    // left, halved and negated, give a roll of +30.
    const float x =
        kFingerX - content::ReferencePathAngle(seconds) / parts_->rider->currentHorizontalSensetivity;
    engine::Input::QueueEvent({engine::TouchEvent::Kind::Move, kFinger, {x, kFingerY}});
    parts_->headless.RunFrame(kFrame);
    ++frame_;
}

int ReferenceRun::WholeRideFrames() const {
    // Distance over speed gives seconds, and dividing by kFrame gives frames; adding 0.5 before
    // the cast rounds to the nearest, so 1234.6 becomes 1235. Scale 2 doubles the frames.
    return static_cast<int>(content::kReferenceLength * static_cast<float>(parts_->scale) /
                                content::kReferenceSpeed / kFrame +
                            0.5f);
}

ReferenceCounts ReferenceRun::Counts() const {
    // Works on a copy in which coinsTaken and wallsDissolved are still 0, as the counter never
    // raises them; repeated calls therefore do not add up.
    ReferenceCounts counts = parts_->counter->counts;
    // Passing true includes inactive objects, without which the switched-off coins would be
    // missed.
    for (const game::CoinObject* coin : parts_->level->GetComponentsInChildren<game::CoinObject>(true))
        if (!coin->gameObject().activeSelf()) ++counts.coinsTaken;
    for (const game::DestructionBarrier* wall :
         parts_->level->GetComponentsInChildren<game::DestructionBarrier>(true)) {
        // A wall that is destructed but still shows its mesh is not counted yet, so this figure
        // can trail wallsHit during a ride.
        if (wall->destructed && wall->meshRenderer && !wall->meshRenderer->gameObject().activeSelf())
            ++counts.wallsDissolved;
    }
    return counts;
}

int ReferenceRun::WallEvents() const {
    // A wall that fires and is then hit adds two, one for each event.
    return parts_->counter->wallsFired + parts_->counter->counts.wallsHit;
}

int ReferenceRun::CollidersInWorld() {
    return engine::PhysicsWorld::Of(parts_->headless.scene()).colliderCount();
}

int ReferenceRun::LevelColliders() const {
    return static_cast<int>(parts_->level->GetComponentsInChildren<engine::Collider>(true).size());
}

bool ReferenceRun::drawing() const {
    return parts_->headless.rendering();
}

engine::HeadlessPlatform& ReferenceRun::platform() {
    return parts_->headless;
}

}  // namespace bench
