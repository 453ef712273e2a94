/*
 * Forwards handle calls to the pooled record that the handle's id names, looking it up anew on
 * each call, so a handle whose tween has ended changes nothing. Delay and loops go through
 * FindUnstarted, because a sequence lays out its items from them when they are added.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/TweenSystem.h"
#include "engine/tween/TweenableMaterial.h"

namespace engine {

bool TweenControl::IsActive() const {
    return TweenSystem::Get().Find(id_) != nullptr;
}

void TweenControl::Complete() const {
    TweenSystem::Get().Complete(id_);
}

void TweenControl::Kill() const {
    TweenSystem::Get().Kill(id_);
}

// The curve is read at each move, so a change midway makes the value jump to the new curve at the
// next update.
void TweenControl::ApplyEase(Ease ease) const {
    if (TweenRecord* r = TweenSystem::Get().Find(id_)) r->ease = ease;
}

void TweenControl::ApplyDelay(float seconds) const {
    if (TweenRecord* r = TweenSystem::Get().FindUnstarted(id_, "SetDelay"))
        r->delay = std::max(0.0f, seconds);
}

// Zero becomes one pass and any negative count becomes endless: 0 gives 1, -3 gives -1.
void TweenControl::ApplyLoops(int count, LoopType type) const {
    if (TweenRecord* r = TweenSystem::Get().FindUnstarted(id_, "SetLoops")) {
        r->loops = count < 0 ? -1 : std::max(1, count);
        r->loopType = type;
    }
}

// Update reads this from standalone records only; a nested tween advances on its sequence's time.
void TweenControl::ApplyUnscaled(bool unscaled) const {
    if (TweenRecord* r = TweenSystem::Get().Find(id_)) r->unscaled = unscaled;
}

// With a null life, TargetGone stays false and the key serves just for lookup.
void TweenControl::ApplyTarget(const void* key, std::shared_ptr<const LifeToken> life) const {
    if (TweenRecord* r = TweenSystem::Get().Find(id_)) {
        r->target = key;
        r->targetLife = std::move(life);
    }
}

void TweenControl::ApplyTarget(const TweenableMaterial& material) const {
    ApplyTarget(static_cast<const void*>(&material), material.lifeToken());
}

void TweenControl::ApplyCallback(Callback which, std::function<void()> callback) const {
    TweenRecord* r = TweenSystem::Get().Find(id_);
    if (!r) return;
    switch (which) {
        case Callback::Start:
            r->onStart = std::move(callback);
            break;
        case Callback::Update:
            r->onUpdate = std::move(callback);
            break;
        case Callback::StepComplete:
            r->onStepComplete = std::move(callback);
            break;
        case Callback::Complete:
            r->onComplete = std::move(callback);
            break;
        case Callback::Kill:
            r->onKill = std::move(callback);
            break;
    }
}

}  // namespace engine
