// Desktop vibrator: a game controller's rumble motors stand in for a phone's vibrator.

#include <SDL.h>

#include <algorithm>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/platform/sdl/ControllerRumbleVibrator.h"

namespace engine {

namespace {

// Motor strengths on SDL's scale, where 0xFFFF is full: the low-frequency motor runs at about 62%,
// the high-frequency one at full.
constexpr Uint16 kLowMotor = 0xA000;
constexpr Uint16 kHighMotor = 0xFFFF;

// A single pulse is sent straight from the caller's thread, while a pattern is played by an SDL
// timer that calls Step once per segment. mutex_ guards the pattern, its position and the timer
// id, which both threads use. A new pulse, a new pattern and Cancel each stop the running pattern
// first.
class ControllerRumbleVibrator final : public VibratorBackend {
  public:
    ControllerRumbleVibrator() {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            Log::Warning("vibration: no game controller support ({0}); pulses are ignored", SDL_GetError());
            return;
        }
        subsystem_ = true;
    }

    ~ControllerRumbleVibrator() override {
        StopPattern();
        if (controller_) SDL_GameControllerClose(controller_);
        // SDL counts subsystem starts, so only a start that succeeded is undone.
        if (subsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    void Vibrate(std::int64_t milliseconds) override {
        StopPattern();
        Rumble(milliseconds);
    }

    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override {
        StopPattern();
        // Opens the controller here, on the caller's thread; Step only uses the one already open.
        if (pattern.empty() || !Controller()) return;
        std::lock_guard lock(mutex_);
        pattern_ = pattern;
        // With four segments, repeat 2 loops over segments 2 and 3, while 4 or a negative index
        // becomes -1 and plays the pattern once.
        repeat_ = repeat >= 0 && repeat < static_cast<int>(pattern.size()) ? repeat : -1;
        index_ = 0;
        // The first Step is due after 1 ms, but it needs mutex_ and so waits until timer_ is
        // stored.
        timer_ = SDL_AddTimer(1, &ControllerRumbleVibrator::Step, this);
    }

    void Cancel() override {
        StopPattern();
        // Zero strength ends a pulse still running in the controller, which stopping the timer
        // alone would not do.
        if (controller_) SDL_GameControllerRumble(controller_, 0, 0, 0);
    }

  private:
    SDL_GameController* Controller() {
        if (!subsystem_) return nullptr;
        // An open controller is kept while attached. Once unplugged it is closed, and the first
        // one SDL recognises takes its place.
        if (controller_ && SDL_GameControllerGetAttached(controller_)) return controller_;
        if (controller_) SDL_GameControllerClose(controller_);
        controller_ = nullptr;
        for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
            if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
        }
        return controller_;
    }

    void Rumble(std::int64_t milliseconds) {
        if (milliseconds <= 0) return;
        if (SDL_GameController* c = Controller()) {
            // The cap also keeps the value within Uint32: 90,000 ms becomes 60,000.
            const auto duration = static_cast<Uint32>(std::min<std::int64_t>(milliseconds, 60'000));
            SDL_GameControllerRumble(c, kLowMotor, kHighMotor, duration);
        }
    }

    // Timer thread: plays the segment at index_ and returns the delay until the next one (0 ends the timer).
    static Uint32 Step(Uint32, void* self) {
        auto& v = *static_cast<ControllerRumbleVibrator*>(self);
        std::lock_guard lock(v.mutex_);
        if (v.index_ >= v.pattern_.size()) {
            if (v.repeat_ < 0) {
                // Returning 0 ends the timer, so its id is dropped too and StopPattern has nothing
                // to remove.
                v.timer_ = 0;
                return 0;
            }
            v.index_ = static_cast<std::size_t>(v.repeat_);
        }
        // At least 1, because a returned 0 would end the timer early: the pattern 0, 200 waits 1
        // ms and then rumbles for 200.
        const std::int64_t duration = std::max<std::int64_t>(v.pattern_[v.index_], 1);
        const bool on = v.index_ % 2 == 1;  // patterns start with an off time
        if (v.controller_) {
            SDL_GameControllerRumble(v.controller_, on ? kLowMotor : 0, on ? kHighMotor : 0,
                                     on ? static_cast<Uint32>(duration) : 0);
        }
        ++v.index_;
        return static_cast<Uint32>(std::min<std::int64_t>(duration, 60'000));
    }

    void StopPattern() {
        SDL_TimerID timer;
        {
            std::lock_guard lock(mutex_);
            timer = timer_;
            timer_ = 0;
            pattern_.clear();
        }
        // Called after the lock is released, since Step takes the same mutex on the timer thread.
        if (timer) SDL_RemoveTimer(timer);
    }

    bool subsystem_ = false;
    SDL_GameController* controller_ = nullptr;
    std::mutex mutex_;
    std::vector<std::int64_t> pattern_;
    // The segment Step plays next: even ones are pauses, odd ones rumble.
    std::size_t index_ = 0;
    int repeat_ = -1;
    SDL_TimerID timer_ = 0;
};

}  // namespace

std::unique_ptr<VibratorBackend> MakeControllerRumbleVibrator() {
    return std::make_unique<ControllerRumbleVibrator>();
}

}  // namespace engine
