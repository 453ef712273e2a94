#pragma once
// ScrollPhysics: the motion of a scroll view's content along one axis, as pure functions. Positions are the
// content's offset; `offset` is how far the content must move to be back inside its bounds (0 when inside).

namespace engine {

struct ScrollSettings {
    bool elastic = true;              // past an edge: rubber band while dragged, spring back when released
    float elasticity = 0.1f;          // seconds the spring-back takes (roughly)
    bool inertia = true;              // keeps gliding after a release
    float decelerationRate = 0.135f;  // velocity kept after one second of gliding
};

class ScrollPhysics {
  public:
    // How far a drag `overStretch` past the edge shows: less and less the further it goes, never beyond
    // `viewSize`.
    static float RubberDelta(float overStretch, float viewSize);
    // The content position for a drag: where the finger put it, held back by the rubber band past an edge.
    static float DragPosition(float wanted, float offset, float viewSize, const ScrollSettings& settings);
    // One frame without a finger: spring back towards the bounds, or glide and slow down. Updates `velocity`
    // and returns the new position.
    static float Glide(float position, float offset, float& velocity, float dt,
                       const ScrollSettings& settings);
    // A critically damped spring from current to target (velocity carried between calls).
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
};

}  // namespace engine
