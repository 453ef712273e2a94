#pragma once
// On a level's root: keeps the level's colliders in the physics world only while the rider is near them. The
// colliders under each child of the root (an obstacle, a wall with its zone and bullet, a coin, the finish)
// join the world when the rider comes within `ahead` units of their nearest reach and leave it once the rider
// is `behind` units past their farthest, so that a physics step costs what is near the rider, not the
// level's length. The margins are seconds of riding, so nothing the rider can meet is ever out, and the game
// plays exactly as with every collider in.
//
// The level runs toward -z. The rider is the run's PlayerController; without one the window stays at the
// level's start. A rider moving back (a new run from the spawn) sets the window afresh. The window owns the
// enabled switch of the level's colliders.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

namespace game {

class DependencyContainer;

class ColliderWindow : public engine::Component {
  public:
    DependencyContainer* dependencyContainerSO = nullptr;
    // Units ahead of the rider at which colliders join, and behind it at which they leave.
    float ahead = 80.0f;
    float behind = 20.0f;

    void Start() override;
    // Before each physics step.
    void FixedUpdate() override;

    // Colliders of the level in the physics world now (tests, benchmarks).
    int collidersIn() const { return collidersIn_; }

  private:
    enum class State { Ahead, In, Behind };
    struct Span {
        float nearZ = 0.0f;  // the reach closest to the start (largest z)
        float farZ = 0.0f;   // the reach farthest down the level (smallest z)
        State state = State::In;
        std::vector<engine::Ref<engine::Collider>> colliders;
    };

    float RiderZ() const;
    void Place(float riderZ);
    void Move(float riderZ);
    void Switch(Span& span, State state);

    std::vector<Span> spans_;
    // Indices of spans_ by nearZ and by farZ, both falling: the order the rider meets and leaves them.
    std::vector<std::size_t> byNear_;
    std::vector<std::size_t> byFar_;
    std::size_t nextIn_ = 0;
    std::size_t nextOut_ = 0;
    float lastZ_ = 0.0f;
    int collidersIn_ = 0;
};

}  // namespace game
