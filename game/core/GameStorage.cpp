/*
 * Maps the profile's world and mission to a level, repairing or advancing the profile when the
 * pair points at none. GetLevelFromMission tests the world, then a negative mission, then the
 * upper bound; the cases that fail go through MoveProfileTo and FirstLevelOf. The returned
 * pointers aim into this object's own lists, so they hold only while those lists stay unchanged.
 */
#include "game/core/GameStorage.h"

#include "engine/core/Log.h"
#include "game/profile/PlayerStorage.h"

namespace game {

namespace {
// Second (1) gives Third (2); Third gives 3, which is None, and so wraps to First.
World NextWorld(World _world) {
    const World next = static_cast<World>(static_cast<std::int32_t>(_world) + 1);
    return next == World::None ? World::First : next;
}
}  // namespace

const Level* GameStorage::GetLevelFromMission(int _mission, World _world) {
    const std::vector<Level>* levels = GetLevelsFromWorld(_world);
    if (!levels) {
        engine::Log::Warning("Unknown world {0} in the profile; starting again from the first world",
                             static_cast<std::int32_t>(_world));
        MoveProfileTo(World::First, 0);
        return FirstLevelOf(World::First);
    }
    // Must precede the size comparison: cast to size_t, -1 would become a huge index and pass for
    // an exhausted world.
    if (_mission < 0) {
        engine::Log::Warning("Mission {0} in the profile is below 0; starting the world again", _mission);
        MoveProfileTo(_world, 0);
        return FirstLevelOf(_world);
    }
    // With five levels, mission 4 returns the last one and mission 5 falls through to the next
    // world.
    if (static_cast<std::size_t>(_mission) < levels->size())
        return &(*levels)[static_cast<std::size_t>(_mission)];
    const World next = NextWorld(_world);
    // The profile moves before the lookup, so it stays moved even if the next world turns out
    // empty; no further world is tried.
    MoveProfileTo(next, 0);
    return FirstLevelOf(next);
}

std::int32_t GameStorage::GetLevelCountFromWorld(World _world) const {
    const std::vector<Level>* levels = GetLevelsFromWorld(_world);
    return levels ? static_cast<std::int32_t>(levels->size()) : 0;
}

const WorldSettings* GameStorage::GetWorldSettings(World _world) const {
    for (const WorldSettings& settings : worldSettings) {
        if (settings.world == _world) return &settings;
    }
    return nullptr;
}

const std::vector<Level>* GameStorage::GetLevelsFromWorld(World _world) const {
    switch (_world) {
        case World::First:
            return &levelsFirstWorld;
        case World::Second:
            return &levelsSecondWorld;
        case World::Third:
            return &levelsThirdWorld;
        default:
            return nullptr;
    }
}

// Dereferences the list without a null test, so callers may pass only one of the three worlds.
const Level* GameStorage::FirstLevelOf(World _world) const {
    const std::vector<Level>& levels = *GetLevelsFromWorld(_world);
    if (levels.empty()) {
        engine::Log::Error("World {0} has no level", ToString(_world));
        return nullptr;
    }
    return &levels.front();
}

void GameStorage::MoveProfileTo(World _world, std::int32_t _mission) {
    // Without a profile the caller still gets its level; only the change of world and mission is
    // lost.
    if (!playerStorageSO) {
        engine::Log::Error("GameStorage.playerStorageSO is not set: the world change is not kept");
        return;
    }
    Player& player = playerStorageSO->ConcretePlayer();
    player.SetPlayerCurrentMission(_mission);
    player.SetPlayerWorld(_world);
}

}  // namespace game
