#pragma once
// The game's sound effects, each a recipe over the synthesis toolkit. Every recipe returns the finished,
// levelled mono signal at kRate.

#include <string>
#include <vector>

#include "tools/soundgen/Signal.h"

namespace soundgen {

struct Effect {
    std::string stem;  // file name without ".wav"
    Signal signal;
    bool loops = false;
};

// ButtonClick, PickUpCoin1..3, PlayerFall, RewardPopup, BoardEngine (a loop), Win, Lose, Start, HumanJump.
std::vector<Effect> MakeEffects();

}  // namespace soundgen
