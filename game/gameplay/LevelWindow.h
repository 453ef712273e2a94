#pragma once
// On a level's root: keeps what a level costs each frame to what is near the rider, not to the level's
// length. Each child of the root (an obstacle, a wall with its zone and bullet, a coin, a lamp strip, a pipe,
// a stretch of tube) is judged by how far along the level it reaches, and its parts take part only within a
// window around the rider:
//   colliders and bodies (physics)    from `nearAhead` units ahead to `nearBehind` units behind;
//   coins' spin                       from `livelyAhead` ahead (no farther than the fogged renderers' reach
//                                     below, as a coin is lit; no nearer than `nearAhead`) to `nearBehind`
//                                     behind (a coin coming back turns on to where it would be);
//   renderers (in the draw list) and  within `visible` units of the camera (`viewer`) either way: its far
//   turning obstacles                 plane, so nothing that could show is ever left out, even when the
//                                     camera looks back (an obstacle coming back stands where it would have
//                                     turned to);
//   fogged renderers and lamp chases  opaque lit renderers, which the fog paints in its flat colour past its
//                                     end: within the fog's end plus `fogMargin` of the camera either way,
//                                     or `visible` when nearer; an object drawn only by such renderers turns
//                                     within that window too. A lamp strip's chase runs there as well (past
//                                     the fog's end a lamp is a fogged dot; a strip coming back takes the
//                                     colours its chase has reached).
// While the camera looks down the level (its forward within 60° of -z) the last two reach behind it only as
// far as a point within `width` of the level's axis can still be in front of the camera's plane, plus
// `fogMargin`: what lies wholly behind that plane cannot show. They follow the camera once it has moved each
// frame.
// The margins are seconds of riding: nothing the rider can meet is ever out, and a run plays exactly as with
// the whole level in.
//
// The level runs toward -z along its root's z axis. The rider is the run's PlayerController; without one the
// window stays at the level's start; without a camera, the camera's windows follow the rider. A rider moving
// back (a new run from the spawn) sets the window afresh. The window owns the enabled switch of those parts.

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class DependencyContainer;

class LevelWindow : public engine::Component {
  public:
    DependencyContainer* dependencyContainerSO = nullptr;
    float nearAhead = 80.0f;
    float livelyAhead = 200.0f;
    float nearBehind = 20.0f;
    float visible = 1000.0f;
    float fogMargin = 20.0f;
    // How far the level's parts reach from its axis (the tube's outer wall).
    float width = 7.0f;
    // The camera the renderers are judged from.
    engine::Ref<engine::Transform> viewer;

    void Start() override;
    // Before each physics step: the rider's windows.
    void FixedUpdate() override;
    // After the camera moved: the camera's windows.
    void LateUpdate() override;

  private:
    // What switches together: colliders and bodies; coins; renderers and turning obstacles; the same when
    // only the fog's end can show them, with the lamps' chases.
    static constexpr std::size_t kKinds = 4;
    struct Span {
        float nearZ = 0.0f;  // the reach closest to the level's start (largest z)
        float farZ = 0.0f;   // the reach farthest down the level (smallest z)
        std::array<std::vector<engine::Ref<engine::Component>>, kKinds> parts;
        std::array<bool, kKinds> on{true, true, true, true};
    };
    // One kind's window and where the rider is in the level's order of meeting and leaving spans.
    struct Reach {
        float ahead = 0.0f;
        float behind = 0.0f;
        std::size_t nextOn = 0;
        std::size_t nextOff = 0;
        float lastZ = 0.0f;
    };

    float RiderZ() const;
    float ViewerZ() const;
    bool ViewerLooksDown() const;
    float ViewerFromAxis() const;
    // Sets the camera's windows for where it looks.
    void Aim(bool looksDown);
    void Follow(std::size_t kind, float z);
    void Place(std::size_t kind, float z);
    void Move(std::size_t kind, float z);
    static void Switch(Span& span, std::size_t kind, bool on);

    std::vector<Span> spans_;
    std::array<Reach, kKinds> reaches_;
    // Indices of spans_ by nearZ and by farZ, both falling: the order the rider meets and leaves them.
    std::vector<std::size_t> byNear_;
    std::vector<std::size_t> byFar_;
    float seen_ = 0.0f;  // the camera windows' reach either way
    float fogged_ = 0.0f;
    bool looksDown_ = false;
    float aimedFromAxis_ = 0.0f;  // the camera's distance from the level's axis when the windows were set
};

}  // namespace game
