/*
 * Sorts the level's child objects by where their colliders begin and end along z, then advances
 * one cursor through each order as the rider moves, so an ordinary physics step looks only at
 * spans whose border was just crossed. Start builds the spans and orders and must run before the
 * first step. FixedUpdate picks between advancing the cursors and recomputing every span, and both
 * ways change states through Switch.
 */
#include "game/gameplay/ColliderWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/core/DependencyContainer.h"
#include "game/gameplay/PlayerController.h"

namespace game {

namespace {

// How far a collider reaches from its object's origin, whatever way the object turns.
float Reach(const engine::Collider& collider) {
    const engine::Collider::Shape s = collider.shape();
    const engine::Vector3 scale = glm::abs(collider.transform().lossyScale());
    const float most = std::max({scale.x, scale.y, scale.z});
    float extent = s.radius;
    // Half the box's diagonal, its farthest corner: half extents 3, 4, 0 reach 5.
    if (s.kind == engine::Collider::Shape::Kind::Box) extent = glm::length(s.halfExtents);
    if (s.kind == engine::Collider::Shape::Kind::Capsule) extent = std::max(s.radius, 0.5f * s.height);
    // Adding the centre's offset and scaling by the largest axis can only overestimate, so a
    // turning object stays within its reach.
    return (glm::length(collider.center()) + extent) * most;
}

// A step back toward the start longer than this is a new run, not a wobble.
constexpr float kBackStep = 1.0f;

}  // namespace

void ColliderWindow::Start() {
    spans_.clear();
    for (engine::Transform* child : transform().children()) {
        Span span;
        // The inverted infinities let the first collider set both borders. One at z -50 with reach
        // 2 gives nearZ -48 and farZ -52; further colliders only widen the span.
        span.nearZ = -INFINITY;
        span.farZ = INFINITY;
        for (engine::Collider* c : child->gameObject().GetComponentsInChildren<engine::Collider>(true)) {
            const float z = c->transform().position().z;
            const float reach = Reach(*c);
            span.nearZ = std::max(span.nearZ, z + reach);
            span.farZ = std::min(span.farZ, z - reach);
            span.colliders.emplace_back(*c);
        }
        if (!span.colliders.empty()) spans_.push_back(std::move(span));
    }
    byNear_.resize(spans_.size());
    byFar_.resize(spans_.size());
    for (std::size_t i = 0; i < spans_.size(); ++i) byNear_[i] = byFar_[i] = i;
    std::stable_sort(byNear_.begin(), byNear_.end(),
                     [this](std::size_t a, std::size_t b) { return spans_[a].nearZ > spans_[b].nearZ; });
    std::stable_sort(byFar_.begin(), byFar_.end(),
                     [this](std::size_t a, std::size_t b) { return spans_[a].farZ > spans_[b].farZ; });
    // Spans start as In, so the count starts at the total and Switch subtracts those that Place
    // puts out.
    collidersIn_ = 0;
    for (const Span& span : spans_) collidersIn_ += static_cast<int>(span.colliders.size());
    Place(RiderZ());
}

void ColliderWindow::FixedUpdate() {
    const float z = RiderZ();
    // lastZ_ is the smallest z since the last Place. From -100, a drift to -99.5 still counts as
    // forward riding, while -98 places the window afresh.
    if (z > lastZ_ + kBackStep) {
        Place(z);
    } else {
        Move(z);
    }
}

float ColliderWindow::RiderZ() const {
    const PlayerController* rider =
        dependencyContainerSO ? dependencyContainerSO->PlayerController.get() : nullptr;
    return rider ? rider->transform().position().z : transform().position().z;
}

void ColliderWindow::Place(float riderZ) {
    lastZ_ = riderZ;
    nextIn_ = 0;
    while (nextIn_ < byNear_.size() && spans_[byNear_[nextIn_]].nearZ >= riderZ - ahead) ++nextIn_;
    nextOut_ = 0;
    while (nextOut_ < byFar_.size() && spans_[byFar_[nextOut_]].farZ > riderZ + behind) ++nextOut_;
    for (Span& span : spans_) {
        State state = State::In;
        if (span.nearZ < riderZ - ahead) state = State::Ahead;
        if (span.farZ > riderZ + behind) state = State::Behind;
        Switch(span, state);
    }
}

void ColliderWindow::Move(float riderZ) {
    lastZ_ = std::min(lastZ_, riderZ);
    for (; nextIn_ < byNear_.size() && spans_[byNear_[nextIn_]].nearZ >= riderZ - ahead; ++nextIn_) {
        Span& span = spans_[byNear_[nextIn_]];
        if (span.state == State::Ahead) Switch(span, State::In);
    }
    // Running after the joins lets a span passed whole in one step go from Ahead through In and
    // end as Behind.
    for (; nextOut_ < byFar_.size() && spans_[byFar_[nextOut_]].farZ > riderZ + behind; ++nextOut_)
        Switch(spans_[byFar_[nextOut_]], State::Behind);
}

void ColliderWindow::Switch(Span& span, State state) {
    const bool in = state == State::In;
    // Only crossing the In border changes the count; a change between Ahead and Behind leaves it
    // alone.
    if ((span.state == State::In) != in)
        collidersIn_ += (in ? 1 : -1) * static_cast<int>(span.colliders.size());
    span.state = state;
    for (const engine::Ref<engine::Collider>& c : span.colliders) {
        if (c && c->enabled() != in) c->SetEnabled(in);
    }
}

}  // namespace game
