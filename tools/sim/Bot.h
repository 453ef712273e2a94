#pragma once
// A player program: it looks at what the screen shows, through the scene's public objects and the shared run
// state, and moves finger 0 as a person would. It presses Play whenever the main menu shows and the result
// panel's back button whenever the result shows; a popup over the result it answers first (it takes a new
// board, and closes the rate-us question). While the rider moves it steers by dragging: it reads the
// level's turning obstacles and rolls the rider to the middle of a free gap of the next one (SafePath.h),
// letting go and gripping again when the finger nears the screen's edge. With noise (0 to 1) it reacts
// later, drags slower, aims less precisely and now and then sees an obstacle only when it is nearly there,
// in proportion. Its own random numbers come from the seed and never touch the game's generator.

#include <cstdint>
#include <deque>
#include <optional>
#include <random>

#include "engine/core/Scene.h"
#include "game/core/DependencyContainer.h"
#include "tools/sim/SafePath.h"
#include "tools/sim/TouchFeed.h"

namespace sim {

class Bot {
  public:
    // The objects it presses, by path (see ScenePath.h).
    static constexpr const char* kPlayPath = "Canvas/MainPanel/PlayArea";
    static constexpr const char* kBackPath = "Canvas/ResultPanel/BackButton";
    static constexpr const char* kSelectBoardPath = "Canvas/ResultPanel/Select";
    static constexpr const char* kCloseRatePath = "Canvas/RatePopup/Close";

    Bot(std::uint64_t seed, double noise) : random_(seed), noise_(noise) {}

    // Decides the touches of the frame about to run.
    void Think(std::int64_t frame, const engine::Scene& scene, const game::DependencyContainer& run,
               TouchFeed& feed);

  private:
    // One thing the bot presses when it shows.
    struct Target {
        const char* path;
        std::int64_t seenSince = -1;  // frame it appeared, -1 while hidden
        std::int64_t pressAt = -1;    // frame of the planned press
    };
    double Uniform();  // [0, 1)
    void Watch(Target& target, std::int64_t frame, const engine::Scene& scene, TouchFeed& feed);
    void Steer(std::int64_t frame, const game::PlayerController& rider, TouchFeed& feed);

    std::mt19937_64 random_;
    double noise_;
    // The popups before the back button: while one is open it covers the result.
    Target targets_[4] = {{kPlayPath}, {kSelectBoardPath}, {kCloseRatePath}, {kBackPath}};
    std::int64_t releaseAt_ = -1;  // frame of the up that ends a press
    double releaseX_ = 0.0, releaseY_ = 0.0;

    // Steering.
    bool inRun_ = false;
    SafePath path_;
    std::deque<float> planned_;     // the steering values decided, oldest first, until the late hand acts
    std::optional<float> heldAim_;  // the aim of the frame before
    float aimError_ = 0.0f;
    float aimedDepth_ = 0.0f;
    double noticeSeconds_ = 0.0;  // how far ahead the obstacle aimed at is seen
    bool fingerDown_ = false;
    double fingerX_ = 0.0, fingerY_ = 0.0;
};

}  // namespace sim
