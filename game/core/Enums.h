#pragma once
// The game's shared enumerations. The numbers are fixed: some are stored in the profile and the names of some
// are analytics values, so both are written here exactly once.

#include "game/core/NamedEnum.h"

namespace game {

// Outcome of a run.
GAME_ENUM(LevelResult, Win = 0, Lose = 1)
// Kind of level (skipped-level analytics).
GAME_ENUM(LevelType, normal = 0, bonus = 1)
// Kind of advertisement.
GAME_ENUM(ADSType, interstitial = 0, rewarded = 1)
// Where an advertisement is offered.
GAME_ENUM(PlacementType, none = 0, int_on_level_complite = 1, rwd_x2_money = 2, rwd_x5_money = 3,
          rwd_add_money = 4, rwd_continue_after_broke = 5, rwd_get_new_hero = 6, rwd_get_new_skin = 7,
          rwd_bonus_level = 8, rwd_player_upgrade = 9, rwd_add_3_keys = 10, rwd_skip_level = 11)
// Outcome of an advertisement request.
GAME_ENUM(ADSResult, success = 0, not_available = 1, too_early = 2, cancel = 3, watched = 4, clicked = 5,
          start = 6)
// Why the rate-us popup was shown.
GAME_ENUM(RateUsReason, new_player = 0, after_pause_retry = 1)
// The player's answer in the rate-us popup; sent as its number. The third value is 5.
GAME_ENUM(RateUsResultType, Close = 0, NoRate = 1, Rate = 5)
// A panel of the panel manager.
GAME_ENUM(UIPanelType, None = 0, LevelResult = 1, Promo = 2, PU_RateUs = 3, Store = 4, Main = 5, Game = 6,
          Background = 7)
// Kind of pooled effect.
GAME_ENUM(ParticleType, Coin = 0, Explosion = 1)
// The three worlds; None is one past the last and never stays stored (advancing from Third wraps to First).
GAME_ENUM(World, First = 0, Second = 1, Third = 2, None = 3)
// The boards of the store catalogue.
GAME_ENUM(BoardType, First = 0, Second = 1, Third = 2, Fourth = 3, Fifth = 4)
// How a store cell shows a board.
GAME_ENUM(BoardViewType, Closed = 0, InProgress = 1, Opened = 2)
// Entries of the sound catalogue.
GAME_ENUM(SoundType, None = 0, ButtonClick = 1, Win = 2, Start = 3, MainMelody = 4, PickUpCoin = 5, Lose = 6,
          RewardPopup = 7, HumanJump = 8, PlayerFall = 9, BoardEngine = 10)

}  // namespace game
