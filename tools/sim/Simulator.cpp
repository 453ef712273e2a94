/*
 * Plays the game without a window for a set number of fixed frames and reports what happened. Run
 * chooses the data directory; RunIn opens the trace and input files, installs the services, writes
 * the start level, seeds the random numbers and only then starts the game scene, which reads all
 * of these. Each frame then feeds the touches, advances the platform, measures the rider and adds
 * to the state hash. RunLog gathers the runs through the game's channels and the trace's lines,
 * and Outcome carries them out as JSON.
 */
#include "tools/sim/Simulator.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include <stdlib.h>

#include "content/GameScene.h"
#include "engine/core/Application.h"
#include "engine/core/Channel.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlGlWindow.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefs.h"
#include "engine/render/gl/GlUiRenderer.h"
#include "engine/services/Analytics.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameManager.h"
#include "game/core/GameStorage.h"
#include "game/core/LevelController.h"
#include "game/gameplay/CoinObject.h"
#include "game/gameplay/PlayerController.h"
#include "game/profile/PlayerStorage.h"
#include "game/ui/UIController.h"
#include "tools/sim/Bot.h"
#include "tools/sim/ChannelTrace.h"
#include "tools/sim/InputFile.h"
#include "tools/sim/SafePath.h"
#include "tools/sim/ScenePath.h"
#include "tools/sim/StateHash.h"
#include "tools/sim/TouchFeed.h"
#include "tools/sim/TracingServices.h"

namespace sim {

namespace {

namespace fs = std::filesystem;
using Kind = engine::TouchEvent::Kind;

// Every frame advances the game by this same step, so game time depends on the number of frames
// and not on how fast the machine runs them.
constexpr float kFrameSeconds = static_cast<float>(1.0 / kFrameRate);
// Dates in the profile (the rate-us memory) run on the virtual clock from this moment: 2026-01-01 UTC.
constexpr std::int64_t kStartOfRunUtc = 1767225600;
// The traced prefs and WriteStartLevel must use the same key, or the start level would land
// outside the profile being traced.
const char* const kProfileKey = "_playerSave";

// Leaves the frames, runs and hash at their defaults. In this simulator code 2 goes with a flag's
// value or file that cannot be used, and code 1 with a run that could not be set up or carried
// through.
Outcome Failure(int exitCode, std::string message) {
    Outcome outcome;
    outcome.exitCode = exitCode;
    outcome.message = std::move(message);
    return outcome;
}

// The runs as the game flow's channels report them; the seconds come from the level-finish events. While a
// run moves, the rider's closest approach to the level's obstacles is measured.
struct RunLog {
    // RunIn fills the storage, run and scene pointers once the game scene has started. OnStart and
    // OnFinish use them unchecked, so no level may start or finish before that.
    game::PlayerStorage* storage = nullptr;
    game::DependencyContainer* run = nullptr;
    const engine::Scene* scene = nullptr;
    int coinReward = 1;
    // A run whose result is empty is still open: OnStart adds it, OnFinish closes it, and Watch
    // measures only while the last one is open.
    std::vector<RunRecord> runs;
    // Index of the first run that has not been matched with a level-finish event.
    std::size_t secondsTaken = 0;  // runs before this one have their seconds
    int finishes = 0;
    // The frame loop reads this, together with a change in finishes, to decide whether --until is
    // met.
    std::optional<game::LevelResult> lastFinish;
    SafePath obstacles;
    bool census = false;
    std::vector<Census> censuses;
    std::ofstream* path = nullptr;             // the rider's way, when asked for
    const engine::Transform* level = nullptr;  // the root of the level the run plays

    void TakeCensus() {
        const game::Player& player = storage->ConcretePlayer();
        // The sim:: is needed, since the member function of the same name hides the free one.
        censuses.push_back(sim::TakeCensus(*scene, finishes, std::string(ToString(player.PlayerWorld())),
                                           player.PlayerCurrentMission()));
    }
    // Opens the record of a new run. It searches the scene for the level, its coins and its
    // obstacles, so it relies on the level standing in the scene when the start is raised.
    void OnStart() {
        if (census) TakeCensus();
        const game::Player& player = storage->ConcretePlayer();
        // Cleared first so that a scene without a level controller leaves no pointer to the level
        // before; Watch then writes no path lines.
        level = nullptr;
        for (const engine::GameObject* root : scene->roots()) {
            for (const auto* controller : root->GetComponentsInChildren<game::LevelController>())
                level = &controller->transform();
        }
        RunRecord record;
        record.world = std::string(ToString(player.PlayerWorld()));
        record.mission = player.PlayerCurrentMission();
        for (const engine::GameObject* root : scene->roots())
            record.coinsPlaced += static_cast<int>(root->GetComponentsInChildren<game::CoinObject>().size());
        runs.push_back(std::move(record));
        obstacles.Read(*scene);
    }
    // The trace's lines as they are written: a level-finish event gives the seconds of the run it ends.
    void OnTraceLine(const Trace::Json& line) {
        // Runs that never finished are passed over, as no event will come for them. With run 0
        // lost, run 1 abandoned and run 2 won, the first event goes to run 0 and sets the index to
        // 1; the second skips run 1, goes to run 2 and sets it to 3. OnFinish must have set the
        // result before the event's line arrives, or the run being finished would be skipped too.
        if (line["kind"] != "analytics" || line["event"] != "level_finish") return;
        while (secondsTaken < runs.size() && runs[secondsTaken].result.empty()) ++secondsTaken;
        if (secondsTaken == runs.size()) return;
        // An event without a time counts as 0 seconds.
        runs[secondsTaken++].seconds = std::stoi(line["parameters"].value("time", std::string("0")));
    }
    void OnFinish(game::LevelResult result) {
        // Such a record keeps the default world, mission and placed coins, because only OnStart
        // fills those.
        if (runs.empty() || !runs.back().result.empty()) runs.push_back({});  // a finish without a start
        runs.back().result = std::string(ToString(result));
        runs.back().coins = run->RewardedCoins;
        // The reward is paid per coin, so 25 rewarded at 5 a coin means 5 taken. The lower bound
        // of 1 avoids dividing by zero when the reward is 0.
        runs.back().coinsTaken = run->RewardedCoins / std::max(1, coinReward);
        ++finishes;
        lastFinish = result;
    }
    // After each frame.
    void Watch() {
        const game::PlayerController* rider = run->PlayerController.get();
        // Between runs, after a finish or while the rider stands still there is nothing to
        // measure, and the closest approach must not change.
        if (runs.empty() || !runs.back().result.empty() || !rider || !rider->isMove) return;
        const auto* trigger = rider->GetComponent<engine::Collider>();
        if (!trigger) return;
        const engine::Transform& root = rider->transform();
        // The rider travels toward -z, so subtracting its z from the level's gives a depth that
        // grows on the way: a level at 0 and a rider at -12 give 12. The run's number counts from
        // 0 and matches its place in the summary.
        if (path && level) {
            *path << Trace::Json{{"run", runs.size() - 1},
                                 {"depth", level->position().z - root.position().z},
                                 {"angle", rider->Horizontal()}}
                         .dump()
                  << '\n';
        }
        // The trigger's local box is placed by the rider's transform as the frame left it. Only
        // parts within Clearance's default depth of 4 units count, so most of an open stretch may
        // give no gap.
        const std::optional<float> gap = obstacles.Clearance(
            Place(LocalBox(*trigger), root.position(), root.rotation(), root.lossyScale()));
        std::optional<double>& closest = runs.back().closest;
        // Gaps of 1.2, 0.3 and 0.8 leave 0.3. A run that met no obstacle keeps no value, which
        // differs from a gap of 0.
        if (gap && (!closest || *gap < *closest)) closest = *gap;
    }
};

// The run log and the panel trace on the game's channels, for the length of a run.
class RunHooks {
  public:
    // The trace and the log are held by reference and must outlive this object; RunIn declares it
    // after both.
    RunHooks(Trace& trace, RunLog& log) : log_(log) {
        game::GameManager::LevelStartAction.Subscribe(log_, &RunLog::OnStart);
        game::GameManager::LevelFinishAction.Subscribe(log_, &RunLog::OnFinish);
        game::UIController::panelShownObserver = [&trace](game::IInterfacePanel& panel) {
            trace.Panel(std::string(ToString(panel.UIPanelType())), panel.gameObject().name());
        };
    }
    ~RunHooks() {
        // The observer is a static slot holding a reference to this run's trace, so it must be
        // emptied before the trace can go.
        game::UIController::panelShownObserver = nullptr;
        game::GameManager::LevelStartAction.Unsubscribe(log_, &RunLog::OnStart);
        game::GameManager::LevelFinishAction.Unsubscribe(log_, &RunLog::OnFinish);
    }
    // A copy's destructor would unsubscribe the log while the first object still counts on it.
    RunHooks(const RunHooks&) = delete;
    RunHooks& operator=(const RunHooks&) = delete;

  private:
    RunLog& log_;
};

// Tells whether a finish with this result ends the simulation under --until; Finish accepts a win
// and a loss alike.
bool Reached(Until until, game::LevelResult result) {
    switch (until) {
        case Until::Never:
            return false;
        case Until::Win:
            return result == game::LevelResult::Win;
        case Until::Lose:
            return result == game::LevelResult::Lose;
        case Until::Finish:
            return true;
    }
    return false;
}

// Writes the start position the --level flag asks for into the stored profile.
void WriteStartLevel(engine::PrefsBackend& prefs, game::World world, int mission) {
    // A stored profile keeps its other fields and only its position changes; when none can be
    // read, a new player is used.
    game::Player player = game::Player::FromJson(prefs.GetString(kProfileKey, "")).value_or(game::Player());
    player.SetPlayerWorld(world);
    player.SetPlayerCurrentMission(mission);
    prefs.SetString(kProfileKey, player.ToJson());
    // Must happen before the game scene starts, since the scene takes its start position from the
    // stored profile.
    prefs.Save();
}

// The process-wide services of a simulated run, installed for its length and put back after it.
class RunServices {
  public:
    // The clock is captured by reference for the date override, so the platform that owns it must
    // outlive this object.
    RunServices(const fs::path& directory, Trace& trace, const engine::PlatformClock& clock) {
        engine::Application::ResetForTests();
        auto prefs = std::make_unique<TracingPrefs>(
            std::make_unique<engine::SqlitePrefs>(directory / "prefs.sqlite3"), trace, kProfileKey);
        // The plain pointer is taken before ownership moves into Prefs. It stays valid until the
        // destructor takes the prefs out again.
        prefs_ = prefs.get();
        engine::Prefs::Use(std::move(prefs));
        engine::Analytics::Use(std::make_unique<TracingAnalytics>(
            engine::MakeJsonLinesAnalytics(directory / "analytics.jsonl"), trace));
        engine::Attribution::Use(engine::MakeJsonLinesAttribution(directory / "attribution.jsonl"));
        // Dates follow the frames played: after 90 game seconds the game sees the start moment
        // plus 90 seconds, whatever the real date is, so equal runs see equal dates.
        engine::Clock::SetUtcNowOverride([&clock] {
            return engine::Clock::TimePoint(std::chrono::seconds(kStartOfRunUtc)) +
                   std::chrono::duration_cast<engine::Clock::TimePoint::duration>(
                       std::chrono::duration<double>(clock.Now()));
        });
    }
    ~RunServices() {
        // Undone in the reverse order of the constructor, starting with the override that refers
        // to the platform's clock.
        engine::Clock::SetUtcNowOverride(nullptr);
        engine::Attribution::Use(nullptr);
        engine::Analytics::Use(nullptr);
        engine::Prefs::Use(nullptr);
        engine::Application::ResetForTests();
    }
    RunServices(const RunServices&) = delete;
    RunServices& operator=(const RunServices&) = delete;

    TracingPrefs& prefs() const { return *prefs_; }

  private:
    TracingPrefs* prefs_;
};

std::optional<fs::path> MakeTemporaryDirectory() {
    // mkdtemp replaces the six X's in place with a unique ending and creates the directory, so it
    // needs a writable string, which afterwards holds the real path.
    std::string pattern = (fs::temp_directory_path() / "zedavavo-sim-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return std::nullopt;
    return fs::path(pattern);
}

}  // namespace

std::string Outcome::SummaryJson() const {
    Trace::Json summary;
    summary["frames"] = frames;
    // Game seconds, counted from the frames; the cast keeps the fraction of a second.
    summary["seconds"] = static_cast<double>(frames) / kFrameRate;
    summary["runs"] = Trace::Json::array();
    for (const RunRecord& run : runs) {
        Trace::Json entry;
        entry["world"] = run.world;
        entry["mission"] = run.mission;
        entry["result"] = run.result;
        entry["seconds"] = run.seconds;
        entry["coins"] = run.coins;
        entry["coinsTaken"] = run.coinsTaken;
        entry["coinsPlaced"] = run.coinsPlaced;
        // Written as null when no obstacle came near, so a reader can tell this from a gap of 0.
        entry["closest"] = run.closest ? Trace::Json(*run.closest) : Trace::Json(nullptr);
        summary["runs"].push_back(std::move(entry));
    }
    summary["profile"] = profile;
    summary["hash"] = hash;
    // The key is left out altogether when no census was taken.
    if (!census.empty()) {
        summary["census"] = Trace::Json::array();
        for (const Census& entry : census) summary["census"].push_back(entry.ToJson());
    }
    return summary.dump();
}

Outcome Simulator::Run() {
    fs::path directory = options_.dataDirectory;
    const bool temporary = directory.empty();
    std::error_code error;
    // A named directory may already exist, which create_directories does not report as an error; a
    // later run then goes on from the profile saved there.
    if (temporary) {
        const std::optional<fs::path> made = MakeTemporaryDirectory();
        if (!made) return Failure(1, "no temporary data directory could be made");
        directory = *made;
    } else if (fs::create_directories(directory, error); error) {
        return Failure(2, "--data-dir " + directory.string() + ": " + error.message());
    }
    Outcome outcome = RunIn(directory.string());
    // RunIn has returned, so the services that kept files in the directory are gone by now. The
    // error code overload keeps a failed removal from throwing, and the outcome stands as it is.
    if (temporary) fs::remove_all(directory, error);
    return outcome;
}

// Plays one whole simulation in an existing directory. The local objects are declared in the order
// they depend on each other, so an early return also takes them down in a workable order: the game
// before the hooks, the services before the platform.
Outcome Simulator::RunIn(const std::string& dataDirectory) {
    Trace& trace = trace_.emplace(options_.traceFile);
    if (!trace.open()) return Failure(2, "--trace " + options_.traceFile + ": cannot be written");
    trace.KeepLines(options_.runs == 0);
    std::vector<InputStep> steps;
    // Scripts and recordings share one format and fill the same list. ParseArguments refuses the
    // two flags together, so at most one of them is read here.
    for (const auto& [flag, file] :
         {std::pair{"--script", options_.scriptFile}, {"--replay", options_.replayFile}}) {
        if (file.empty()) continue;
        auto read = ReadInputFile(file);
        if (auto* message = std::get_if<std::string>(&read))
            return Failure(2, std::string(flag) + " " + *message);
        steps = std::get<std::vector<InputStep>>(std::move(read));
    }
    std::optional<InputRecorder> recorder;
    if (!options_.recordFile.empty()) {
        recorder.emplace(options_.recordFile);
        if (!recorder->open()) return Failure(2, "--record " + options_.recordFile + ": cannot be written");
    }

    // Drawing is set up only when a picture is asked for, so a run without screenshots needs no GL
    // context.
    const bool pictures = !options_.screenshots.empty();
    engine::HeadlessPlatform platform(
        {.width = options_.width, .height = options_.height, .render = pictures});
    if (pictures && !platform.rendering())
        return Failure(1, "--screenshot: no offscreen GL context could be made");
    std::unique_ptr<engine::UiRenderer> uiRenderer;
    if (pictures) {
        uiRenderer = engine::CreateGlUiRenderer(platform.device());
        if (!uiRenderer) return Failure(1, "--screenshot: the UI renderer could not be made");
    }

    RunServices services(dataDirectory, trace, platform.clock());
    if (options_.levelWorld) {
        // ParseArguments lets only First, Second and Third through, so the preset value is just a
        // starting point for TryParse.
        game::World world = game::World::First;
        TryParse(*options_.levelWorld, world);
        WriteStartLevel(services.prefs(), world, options_.levelMission);
    }
    // Seeded before the scene starts, so that random draws made during its start repeat with the
    // seed as well.
    engine::Random::InitState(options_.seed);

    // The trace listens first: every raise is written before the game's listeners run.
    ChannelTrace channels(trace);
    RunLog log;
    log.census = options_.census;
    trace.SetObserver([&log](const Trace::Json& line) { log.OnTraceLine(line); });
    // Declared outside the condition because the log keeps a pointer to it through the frame loop.
    std::ofstream path;
    if (!options_.pathFile.empty()) {
        path.open(options_.pathFile);
        if (!path) return Failure(2, "--path " + options_.pathFile + ": cannot be written");
        log.path = &path;
    }
    // Hooked up before the scene starts, so the log hears a finish before the game's own listeners
    // do; OnTraceLine depends on the result being set by then.
    RunHooks hooks(trace, log);

    const engine::Vector2 screen{static_cast<float>(options_.width), static_cast<float>(options_.height)};
    content::GameSceneStart started = content::GameScene::Start(
        platform.loop(), content::GameSceneSetup{.screenSize = [screen] { return screen; },
                                                 .uiRenderer = uiRenderer.get(),
                                                 .device = &platform.device()});
    if (!started.game) return Failure(1, started.error);
    // A reference, so the reset at the end of the run destroys the scene itself.
    std::unique_ptr<content::GameScene>& game = started.game;
    log.storage = game->assets().playerStorage;
    log.run = game->assets().dependencyContainer;
    log.scene = &platform.scene();
    log.coinReward = game->assets().gameStorage->GameBaseParameters().CoinReward();

    if (options_.levelWorld) {
        game::World world = game::World::First;
        TryParse(*options_.levelWorld, world);
        // The number of levels is known only from the loaded game storage, hence the check this
        // late. A world with 10 levels takes missions 0 to 9 and refuses 10.
        const int count = game->assets().gameStorage->GetLevelCountFromWorld(world);
        if (options_.levelMission >= count) {
            return Failure(2, "--level " + *options_.levelWorld + ":" +
                                  std::to_string(options_.levelMission) + ": world " + *options_.levelWorld +
                                  " has " + std::to_string(count) + " levels (missions 0 to " +
                                  std::to_string(count - 1) + ")");
        }
    }

    if (options_.census) log.TakeCensus();

    // The script and the bot both touch through this feed; the recorder is null without --record.
    TouchFeed feed(screen, recorder ? &*recorder : nullptr);
    Bot bot(options_.seed, options_.botNoise);
    StateHash hash;
    // One mark for each screenshot, at the same index as in the options.
    std::vector<bool> taken(options_.screenshots.size(), false);
    std::size_t nextStep = 0;
    // The up of a script's press, in the next frame. A flag beside the position rather than an optional:
    // GCC 12's release build takes the optional's contents for uninitialised where it is read.
    bool pressReleasePending = false;
    // Holds a position only while the flag above is set.
    std::pair<double, double> pressRelease;
    // Rounded to whole frames, and never fewer than one, even when a tiny --seconds rounds to 0.
    const std::int64_t frames = std::max<std::int64_t>(1, std::llround(options_.seconds * kFrameRate));
    std::int64_t frame = 0;
    while (frame < frames) {
        trace.SetFrame(frame);
        // The release comes before this frame's steps and at the place of the press, even if the
        // object has moved since. A press in frame 10 goes up in frame 11, so the game sees the
        // finger down for one frame.
        if (pressReleasePending) {
            feed.Touch(frame, Kind::Up, pressRelease.first, pressRelease.second);
            pressReleasePending = false;
        }
        // Steps are taken in file order and each one once. A step whose frame has already passed
        // is played now rather than dropped.
        for (; nextStep < steps.size() && steps[nextStep].frame <= frame; ++nextStep) {
            const InputStep& step = steps[nextStep];
            if (step.kind != InputStep::Kind::Press) {
                const Kind kind = step.kind == InputStep::Kind::Down ? Kind::Down
                                  : step.kind == InputStep::Kind::Up ? Kind::Up
                                                                     : Kind::Move;
                feed.Touch(frame, kind, step.x, step.y);
                continue;
            }
            // The path is looked up in the frame of the press, so a script can name objects that
            // appear only during the run, but must wait until they exist.
            const engine::GameObject* target = FindByPath(platform.scene(), step.path);
            const std::optional<engine::Vector2> centre = target ? ScreenCentre(*target) : std::nullopt;
            if (!centre) {
                return Failure(1, "--script: no UI object at \"" + step.path + "\" (frame " +
                                      std::to_string(frame) + ")");
            }
            // The centre is in screen pixels; the feed converts it to the coordinates it takes
            // from a script's own steps.
            const double x = feed.TouchX(centre->x), y = feed.TouchY(centre->y);
            feed.Touch(frame, Kind::Down, x, y);
            pressRelease = {x, y};
            pressReleasePending = true;
        }
        // Runs before the frame, so the bot decides on the scene as the last frame left it and its
        // touches count in this one.
        if (options_.bot) bot.Think(frame, platform.scene(), *game->assets().dependencyContainer, feed);

        // Compared after the frame to notice a finish that happened within it.
        const int finishesBefore = log.finishes;
        platform.RunFrame(kFrameSeconds);
        // Has to follow the frame, as it measures where the rider and the obstacles ended up.
        log.Watch();
        hash.AddFrame(frame, platform.scene(), *game->assets().dependencyContainer,
                      game->assets().playerStorage->ConcretePlayer());
        for (std::size_t i = 0; i < options_.screenshots.size(); ++i) {
            // Several pictures may fall on the same frame; each is saved once, after that frame
            // has run.
            if (taken[i] || FrameOfTime(options_.screenshots[i].time) != frame) continue;
            taken[i] = true;
            if (!platform.graphics().SaveScreenshot(options_.screenshots[i].file)) {
                return Failure(1, "--screenshot: " + options_.screenshots[i].file + " could not be written");
            }
        }
        // Counted before the checks below, so the frame that ends the run is part of the reported
        // total.
        ++frame;
        if (log.finishes > finishesBefore && log.lastFinish && Reached(options_.until, *log.lastFinish))
            break;
        // Counts finishes and not starts, so an abandoned run does not use up the limit.
        if (options_.runs > 0 && log.finishes >= options_.runs) break;
    }
    // Taken while the scene still stands, before the quit below destroys it.
    if (options_.census) log.TakeCensus();

    // The end of the run is the app quitting: the game flow saves, and saves again as the scene goes.
    trace.SetFrame(frame);
    // The services are still installed here, so the saves made on quitting reach the prefs and the
    // trace.
    engine::Application::NotifyQuit();
    game.reset();
    // Checked only after the game has quit and saved. With --until win, a win at 30 s makes a
    // picture asked for at 45 s a failure.
    for (std::size_t i = 0; i < taken.size(); ++i) {
        if (!taken[i])
            return Failure(1, "--screenshot " + options_.screenshots[i].file + ": the run ended before " +
                                  std::to_string(options_.screenshots[i].time) + " s");
    }

    Outcome outcome;
    outcome.frames = frame;
    outcome.runs = std::move(log.runs);
    // Read after the scene is gone, so it includes the saves made while quitting.
    outcome.profile = services.prefs().lastSavedProfile();
    outcome.hash = hash.hex();
    outcome.census = std::move(log.censuses);
    return outcome;
}

}  // namespace sim
