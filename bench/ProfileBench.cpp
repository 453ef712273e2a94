// The profile's way to permanent storage and back: the JSON text alone, a durable save followed by a load,
// and a cold start that opens the database file and loads the profile from it.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefs.h"
#include "game/profile/PlayerStorage.h"

namespace {

// A played-in profile: all five boards, both dates, a large balance.
game::Player PlayedProfile() {
    game::Player player;
    player.ChangeCoins(1234567);
    player.SetAvailableBoards({{game::BoardType::First, false},
                               {game::BoardType::Second, false},
                               {game::BoardType::Third, false},
                               {game::BoardType::Fourth, true},
                               {game::BoardType::Fifth, true}});
    player.SetPlayerWorld(game::World::Third);
    player.SetPlayerCurrentMission(7);
    player.SetDateLastRateTry(game::JsonDateTime(133485408000000000));
    player.SetTimeLastSession(game::JsonDateTime(133485408000000000));
    return player;
}

// The store lives in the build tree's working directory, on the same kind of disk as a data directory.
class BenchStore {
  public:
    BenchStore() : dir_(std::filesystem::current_path() / ("profile-bench-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(dir_);
    }
    ~BenchStore() {
        engine::Prefs::Use(nullptr);
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path file() const { return dir_ / "prefs.sqlite3"; }

  private:
    std::filesystem::path dir_;
};

void BM_ProfileToJsonAndBack(benchmark::State& state) {
    const game::Player player = PlayedProfile();
    for (auto _ : state) {
        std::optional<game::Player> read = game::Player::FromJson(player.ToJson());
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_ProfileToJsonAndBack)->Unit(benchmark::kMicrosecond);

void BM_SavePlayerDurablyThenLoadPlayer(benchmark::State& state) {
    BenchStore store;
    engine::Prefs::Use(std::make_unique<engine::SqlitePrefs>(store.file()));
    game::PlayerStorage storage;
    storage.ConcretePlayer() = PlayedProfile();
    for (auto _ : state) {
        storage.ConcretePlayer().ChangeCoins(1);  // a changed profile, as at every real save
        if (!storage.SavePlayer()) state.SkipWithError("save failed");
        storage.LoadPlayer();
    }
}
BENCHMARK(BM_SavePlayerDurablyThenLoadPlayer)->Unit(benchmark::kMicrosecond);

void BM_ColdStartOpenStoreAndLoadPlayer(benchmark::State& state) {
    BenchStore store;
    {
        engine::Prefs::Use(std::make_unique<engine::SqlitePrefs>(store.file()));
        game::PlayerStorage storage;
        storage.ConcretePlayer() = PlayedProfile();
        storage.SavePlayer();
    }
    for (auto _ : state) {
        engine::Prefs::Use(std::make_unique<engine::SqlitePrefs>(store.file()));
        game::PlayerStorage storage;
        storage.LoadPlayer();
        benchmark::DoNotOptimize(storage.ConcretePlayer().PlayerCoins());
    }
}
BENCHMARK(BM_ColdStartOpenStoreAndLoadPlayer)->Unit(benchmark::kMicrosecond);

}  // namespace
