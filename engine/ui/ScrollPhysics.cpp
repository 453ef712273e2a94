/*
 * Computes scroll positions along one axis, for dragging and for the movement after release. The
 * caller passes the offset that would bring the content back inside its limits, 0 when it is
 * inside, and keeps the velocity that Glide updates from step to step.
 */
#include "engine/ui/ScrollPhysics.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The result approaches viewSize but stays below it: a stretch of 100 in a view of 100 gives about
// 35.5.
float ScrollPhysics::RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0.0f;
    const float magnitude = (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize;
    return overStretch < 0 ? -magnitude : magnitude;
}

float ScrollPhysics::DragPosition(float wanted, float offset, float viewSize,
                                  const ScrollSettings& settings) {
    if (offset == 0.0f) return wanted;
    // offset brings `wanted` back inside; elastic shows a damped part of the overshoot.
    const float inside = wanted + offset;
    return settings.elastic ? inside - RubberDelta(offset, viewSize) : inside;
}

float ScrollPhysics::SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // A rational approximation of exp(-x), which keeps the damping stable for large steps.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float result = target + (change + temp) * e;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = dt > 0 ? (result - target) / dt : 0.0f;
    }
    return result;
}

float ScrollPhysics::Glide(float position, float offset, float& velocity, float dt,
                           const ScrollSettings& settings) {
    if (dt <= 0) return position;
    // The spring comes before the inertia check, so content outside its limits returns even with
    // inertia off.
    if (settings.elastic && offset != 0.0f) {
        const float next = SmoothDamp(position, position + offset, velocity, settings.elasticity, dt);
        if (std::abs(velocity) < 1.0f) velocity = 0.0f;
        return next;
    }
    if (offset != 0.0f) {  // clamped movement: stop at the edge
        velocity = 0.0f;
        return position + offset;
    }
    if (!settings.inertia) {
        velocity = 0.0f;
        return position;
    }
    // Raising the rate to dt makes the decay independent of frame length: at a rate of 0.25, one
    // step of 0.5 s or two of 0.25 s both halve the velocity.
    velocity *= std::pow(settings.decelerationRate, dt);
    if (std::abs(velocity) < 1.0f) velocity = 0.0f;
    return position + velocity * dt;
}

}  // namespace engine
