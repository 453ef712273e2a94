#include "tools/sim/Bot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tools/sim/InputFile.h"
#include "tools/sim/ScenePath.h"

namespace sim {

namespace {
// A person's quickest look-and-tap, and how much later a distracted one is at most.
constexpr double kReactionSeconds = 0.25;
constexpr double kNoisyDelaySeconds = 1.5;
// A press that changed nothing is tried again after this long.
constexpr double kRetrySeconds = 2.0;
// How far from the centre a noisy tap lands, as a share of the target's half size at noise 1.
constexpr double kNoisyAim = 0.6;
}  // namespace

double Bot::Uniform() {
    return static_cast<double>(random_() >> 11) * 0x1.0p-53;
}

void Bot::Think(std::int64_t frame, const engine::Scene& scene, TouchFeed& feed) {
    if (releaseAt_ >= 0) {
        if (frame >= releaseAt_) {
            feed.Touch(frame, engine::TouchEvent::Kind::Up, releaseX_, releaseY_);
            releaseAt_ = -1;
        }
        return;
    }
    for (Target& target : targets_) Watch(target, frame, scene, feed);
}

void Bot::Watch(Target& target, std::int64_t frame, const engine::Scene& scene, TouchFeed& feed) {
    const engine::GameObject* object = FindByPath(scene, target.path);
    if (!object || !object->activeInHierarchy()) {
        target.seenSince = target.pressAt = -1;
        return;
    }
    if (target.seenSince < 0) {
        target.seenSince = frame;
        const double delay = kReactionSeconds + noise_ * kNoisyDelaySeconds * Uniform();
        target.pressAt = frame + static_cast<std::int64_t>(delay * kFrameRate);
    }
    if (frame < target.pressAt || releaseAt_ >= 0) return;
    const auto* rect = engine::RectTransform::As(object->transform());
    if (!rect) return;
    const engine::Rect bounds = rect->ScreenRect();
    const double aim = noise_ * kNoisyAim;
    const float px =
        bounds.center().x + static_cast<float>((Uniform() * 2.0 - 1.0) * aim * bounds.width * 0.5);
    const float py =
        bounds.center().y + static_cast<float>((Uniform() * 2.0 - 1.0) * aim * bounds.height * 0.5);
    releaseX_ = feed.TouchX(px);
    releaseY_ = feed.TouchY(py);
    feed.Touch(frame, engine::TouchEvent::Kind::Down, releaseX_, releaseY_);
    releaseAt_ = frame + 1;
    target.pressAt = frame + static_cast<std::int64_t>(kRetrySeconds * kFrameRate);
}

}  // namespace sim
