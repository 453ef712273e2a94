#include "game/gameplay/LevelWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "game/core/DependencyContainer.h"
#include "game/gameplay/CoinObject.h"
#include "game/gameplay/MoveBarrier.h"
#include "game/gameplay/NeonController.h"
#include "game/gameplay/PlayerController.h"

namespace game {

namespace {

constexpr std::size_t kColliders = 0;
constexpr std::size_t kCoins = 1;
constexpr std::size_t kSeen = 2;
constexpr std::size_t kFogged = 3;

// A step back toward the start longer than this is a new run, not a wobble.
constexpr float kBackStep = 1.0f;

// A camera looks down the level when its forward is within 60° of -z (cos 60° = 0.5, tan 60° = √3).
constexpr float kLooksDownZ = -0.5f;
constexpr float kLooksDownTan = 1.7320508f;

bool CameraKind(std::size_t kind) {
    return kind == kSeen || kind == kFogged;
}

float MostScale(const engine::Transform& t) {
    const engine::Vector3 s = glm::abs(t.lossyScale());
    return std::max({s.x, s.y, s.z});
}

// How far a collider reaches from its object's origin, whatever way the object turns.
float ReachOf(const engine::Collider& collider) {
    const engine::Collider::Shape s = collider.shape();
    float extent = s.radius;
    if (s.kind == engine::Collider::Shape::Kind::Box) extent = glm::length(s.halfExtents);
    if (s.kind == engine::Collider::Shape::Kind::Capsule) extent = std::max(s.radius, 0.5f * s.height);
    return (glm::length(collider.center()) + extent) * MostScale(collider.transform());
}

// How far a renderer's mesh reaches from its object's origin (particles and trails: from where they are).
float ReachOf(const engine::Renderer& renderer) {
    const auto* mesh = dynamic_cast<const engine::MeshRenderer*>(&renderer);
    if (!mesh || !mesh->mesh) return 0.0f;
    const engine::Bounds& b = mesh->mesh->bounds();
    return (glm::length(b.center) + b.radius()) * MostScale(renderer.transform());
}

// The lit shader paints an opaque item in the flat fog colour past the fog's end (a dissolving one keeps its
// glowing edge); everything else can show beyond it.
bool FogHides(const engine::Renderer& renderer) {
    const auto& materials = renderer.sharedMaterials();
    return !materials.empty() && std::all_of(materials.begin(), materials.end(), [](const auto& m) {
        return m && !m->transparent() && m->shader() == engine::ShaderKind::Standard &&
               m->GetFloat("_DissolveAmount") <= 0.0f;
    });
}

}  // namespace

void LevelWindow::Start() {
    spans_.clear();
    for (engine::Transform* child : transform().children()) {
        Span span;
        span.nearZ = -INFINITY;
        span.farZ = INFINITY;
        const auto add = [&span](engine::Component& part, std::size_t kind, float reach) {
            const float z = part.transform().position().z;
            span.nearZ = std::max(span.nearZ, z + reach);
            span.farZ = std::min(span.farZ, z - reach);
            span.parts[kind].emplace_back(part);
        };
        const engine::GameObject& object = child->gameObject();
        for (engine::Collider* c : object.GetComponentsInChildren<engine::Collider>(true))
            add(*c, kColliders, ReachOf(*c));
        for (engine::Rigidbody* body : object.GetComponentsInChildren<engine::Rigidbody>(true))
            add(*body, kColliders, 0.0f);
        for (CoinObject* coin : object.GetComponentsInChildren<CoinObject>(true)) add(*coin, kCoins, 0.0f);
        bool allFogged = true;
        for (engine::Renderer* r : object.GetComponentsInChildren<engine::Renderer>(true)) {
            const bool fogged = FogHides(*r);
            allFogged = allFogged && fogged;
            add(*r, fogged ? kFogged : kSeen, ReachOf(*r));
        }
        for (MoveBarrier* turning : object.GetComponentsInChildren<MoveBarrier>(true))
            add(*turning, allFogged ? kFogged : kSeen, 0.0f);
        for (NeonController* chase : object.GetComponentsInChildren<NeonController>(true))
            add(*chase, kFogged, 0.0f);
        if (span.nearZ >= span.farZ) spans_.push_back(std::move(span));
    }
    byNear_.resize(spans_.size());
    byFar_.resize(spans_.size());
    for (std::size_t i = 0; i < spans_.size(); ++i) byNear_[i] = byFar_[i] = i;
    std::stable_sort(byNear_.begin(), byNear_.end(),
                     [this](std::size_t a, std::size_t b) { return spans_[a].nearZ > spans_[b].nearZ; });
    std::stable_sort(byFar_.begin(), byFar_.end(),
                     [this](std::size_t a, std::size_t b) { return spans_[a].farZ > spans_[b].farZ; });
    reaches_[kColliders] = {nearAhead, nearBehind};
    const engine::RenderSettings& look = engine::RenderSettings::current();
    seen_ = visible;
    fogged_ = look.fog ? std::min(look.fogEnd + fogMargin, visible) : visible;
    // A coin's spin shows no farther than its (lit) renderer; it is on before its collider all the same.
    reaches_[kCoins] = {std::max(nearAhead, std::min(livelyAhead, fogged_)), nearBehind};
    Place(kColliders, RiderZ());
    Place(kCoins, RiderZ());
    Aim(ViewerLooksDown());
}

void LevelWindow::FixedUpdate() {
    const float z = RiderZ();
    Follow(kColliders, z);
    Follow(kCoins, z);
}

void LevelWindow::LateUpdate() {
    const bool looksDown = ViewerLooksDown();
    if (looksDown != looksDown_ || (looksDown && std::abs(ViewerFromAxis() - aimedFromAxis_) > kBackStep)) {
        Aim(looksDown);
        return;
    }
    const float z = ViewerZ();
    Follow(kSeen, z);
    Follow(kFogged, z);
}

void LevelWindow::Aim(bool looksDown) {
    looksDown_ = looksDown;
    aimedFromAxis_ = ViewerFromAxis();
    // A point behind the camera by more than this, within `width` of the axis, lies behind its plane for any
    // forward within 60° of -z (the margin covers a step of the camera off the axis before the next aim).
    const float behind = (width + aimedFromAxis_ + kBackStep) * kLooksDownTan + fogMargin;
    reaches_[kSeen] = {seen_, looksDown ? std::min(seen_, behind) : seen_};
    reaches_[kFogged] = {fogged_, looksDown ? std::min(fogged_, behind) : fogged_};
    const float z = ViewerZ();
    for (std::size_t kind = 0; kind < kKinds; ++kind) {
        if (CameraKind(kind)) Place(kind, z);
    }
}

void LevelWindow::Follow(std::size_t kind, float z) {
    if (z > reaches_[kind].lastZ + kBackStep) {
        Place(kind, z);
    } else {
        Move(kind, z);
    }
}

float LevelWindow::RiderZ() const {
    const PlayerController* rider =
        dependencyContainerSO ? dependencyContainerSO->PlayerController.get() : nullptr;
    return rider ? rider->transform().position().z : transform().position().z;
}

float LevelWindow::ViewerZ() const {
    return viewer ? viewer->position().z : RiderZ();
}

bool LevelWindow::ViewerLooksDown() const {
    return viewer && viewer->forward().z < kLooksDownZ;
}

float LevelWindow::ViewerFromAxis() const {
    return viewer ? glm::length(glm::vec2(viewer->position() - transform().position())) : 0.0f;
}

void LevelWindow::Place(std::size_t kind, float z) {
    Reach& r = reaches_[kind];
    r.lastZ = z;
    r.nextOn = 0;
    while (r.nextOn < byNear_.size() && spans_[byNear_[r.nextOn]].nearZ >= z - r.ahead) ++r.nextOn;
    r.nextOff = 0;
    while (r.nextOff < byFar_.size() && spans_[byFar_[r.nextOff]].farZ > z + r.behind) ++r.nextOff;
    for (Span& span : spans_) Switch(span, kind, span.nearZ >= z - r.ahead && span.farZ <= z + r.behind);
}

void LevelWindow::Move(std::size_t kind, float z) {
    Reach& r = reaches_[kind];
    r.lastZ = std::min(r.lastZ, z);
    for (; r.nextOn < byNear_.size() && spans_[byNear_[r.nextOn]].nearZ >= z - r.ahead; ++r.nextOn) {
        Span& span = spans_[byNear_[r.nextOn]];
        Switch(span, kind, span.farZ <= z + r.behind);
    }
    for (; r.nextOff < byFar_.size() && spans_[byFar_[r.nextOff]].farZ > z + r.behind; ++r.nextOff)
        Switch(spans_[byFar_[r.nextOff]], kind, false);
}

void LevelWindow::Switch(Span& span, std::size_t kind, bool on) {
    if (span.on[kind] == on) return;
    span.on[kind] = on;
    for (const engine::Ref<engine::Component>& part : span.parts[kind]) {
        if (part) part->SetEnabled(on);
    }
}

}  // namespace game
