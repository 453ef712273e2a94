#include "tools/sim/Bot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/PlayerController.h"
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

// Steering, in the touch space (1080 wide). A quick hand drags across the screen in a quarter of a second; a
// distracted one at half that speed. The finger grips at the lower middle and lets go this near an edge.
constexpr double kHandSpeed = 1080.0 / (0.25 * kFrameRate);
constexpr double kGripX = 540.0, kGripY = 560.0, kEdge = 60.0;
// Frames between seeing and acting while steering (a little for a sharp player), more with noise.
constexpr double kSteerReactionSeconds = 0.07;
constexpr double kNoisySteerDelaySeconds = 0.35;
// How long before reaching an obstacle the bot notices it: a sharp player early, a distracted one late.
constexpr double kNoticeSeconds = 3.0;
constexpr double kNoisyNoticeSeconds = 2.2;
// How far off the middle of the gap a noisy hand aims at noise 1, in degrees of roll.
constexpr double kNoisyRollDegrees = 20.0;
// A distracted player now and then looks away and sees an obstacle only when it is nearly there: the chance
// of such a lapse per obstacle at noise 1, and how near it is when seen.
constexpr double kNoisyLapseChance = 0.2;
constexpr double kLapseNoticeSeconds = 0.4;
// Differences of steering smaller than this are left alone.
constexpr float kSteadyDegrees = 0.25f;
}  // namespace

double Bot::Uniform() {
    return static_cast<double>(random_() >> 11) * 0x1.0p-53;
}

void Bot::Think(std::int64_t frame, const engine::Scene& scene, const game::DependencyContainer& run,
                TouchFeed& feed) {
    // A run's level is read once, when the run starts; its obstacles are watched while it goes on.
    if (run.InGame && !inRun_) {
        path_.Read(scene);
        planned_.clear();
        heldAim_.reset();
    }
    inRun_ = run.InGame;
    if (inRun_) path_.Watch();
    const game::PlayerController* rider = run.PlayerController.get();
    if (inRun_ && rider && rider->isMove && releaseAt_ < 0) {
        Steer(frame, *rider, feed);
        return;
    }
    if (fingerDown_) {
        feed.Touch(frame, engine::TouchEvent::Kind::Up, fingerX_, fingerY_);
        fingerDown_ = false;
        return;
    }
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

void Bot::Steer(std::int64_t frame, const game::PlayerController& rider, TouchFeed& feed) {
    const auto* trigger = rider.GetComponent<engine::Collider>();
    if (!trigger) return;  // a rider that nothing can touch needs no steering
    const engine::Transform& root = rider.transform();
    RiderView view;
    view.position = root.position();
    view.trigger =
        Place(LocalBox(*trigger), engine::Vector3(0.0f), engine::kIdentityRotation, root.lossyScale());
    view.unitsPerFrame = rider.moveSpeed / static_cast<float>(kFrameRate);

    const double handSpeed = kHandSpeed * (1.0 - 0.5 * noise_);
    const double pixelsPerTouchUnit = 1.0 / feed.TouchX(1.0f);
    const float degreesPerTouchUnit =
        static_cast<float>(pixelsPerTouchUnit) * rider.currentHorizontalSensetivity;
    const float horizontal = rider.Horizontal();
    auto aim = path_.SafeRoll(view, horizontal, static_cast<float>(handSpeed) * std::abs(degreesPerTouchUnit),
                              heldAim_);
    if (aim && aim->depth != aimedDepth_) {
        // A new obstacle ahead: how far off the bot will aim at it, and how early it will see it.
        aimedDepth_ = aim->depth;
        aimError_ = static_cast<float>(noise_ * kNoisyRollDegrees * (Uniform() * 2.0 - 1.0));
        noticeSeconds_ = Uniform() < noise_ * kNoisyLapseChance
                             ? kLapseNoticeSeconds
                             : kNoticeSeconds - noise_ * kNoisyNoticeSeconds;
    }
    if (aim && (view.position.z - aim->depth) / view.unitsPerFrame > noticeSeconds_ * kFrameRate) aim.reset();
    heldAim_ = aim ? std::optional<float>(aim->roll) : std::nullopt;
    planned_.push_back(aim ? aim->roll + aimError_ : horizontal);
    const auto delay = static_cast<std::size_t>(
        std::lround((kSteerReactionSeconds + noise_ * kNoisySteerDelaySeconds) * kFrameRate));
    if (planned_.size() <= delay) return;
    const float wanted = planned_.front();
    planned_.pop_front();

    const float change = wanted - horizontal;
    if (std::abs(change) < kSteadyDegrees || degreesPerTouchUnit == 0.0f) return;
    const double drag = std::clamp(static_cast<double>(change / degreesPerTouchUnit), -handSpeed, handSpeed);
    if (!fingerDown_) {
        // A new grip: in the middle, or on the far side when the whole drag needs more room; it moves from
        // the next frame.
        const double needed = change / degreesPerTouchUnit;
        fingerX_ =
            std::abs(needed) < kGripX - kEdge ? kGripX : (needed > 0 ? 2 * kEdge : kTouchSpace.x - 2 * kEdge);
        fingerY_ = kGripY;
        feed.Touch(frame, engine::TouchEvent::Kind::Down, fingerX_, fingerY_);
        fingerDown_ = true;
        return;
    }
    const double x = fingerX_ + drag;
    if (x < kEdge || x > kTouchSpace.x - kEdge) {
        feed.Touch(frame, engine::TouchEvent::Kind::Up, fingerX_, fingerY_);
        fingerDown_ = false;
        return;
    }
    fingerX_ = x;
    feed.Touch(frame, engine::TouchEvent::Kind::Move, fingerX_, fingerY_);
}

}  // namespace sim
