/*
 * Puts one tap on each listed game channel and turns what the channel raises into JSON for the
 * trace. The constructor builds the taps through TapOf, each tap subscribes itself, and a raise
 * then runs through On and Payload into Trace::Channel. Destroying the ChannelTrace destroys the
 * taps, which unsubscribe. The taps hold the trace by reference, so it has to outlive them.
 */
#include "tools/sim/ChannelTrace.h"

#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Channel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/audio/SoundManager.h"
#include "game/core/EnviromentController.h"
#include "game/core/GameManager.h"
#include "game/gameplay/CameraController.h"
#include "game/gameplay/ParticleController.h"
#include "game/gameplay/PlayerController.h"
#include "game/gameplay/ZedavavoController.h"
#include "game/profile/Player.h"
#include "game/ui/GamePanelController.h"
#include "game/ui/InfoBarController.h"
#include "game/ui/StorePanelController.h"
#include "game/ui/UIController.h"

namespace sim {

namespace {

using Json = Trace::Json;

// The branch is picked at compile time from the argument's type, so a channel with a new kind of
// payload either fits one of these cases or fails to build.
template <typename T>
Json Payload(const T& value) {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::is_enum_v<Plain>) {
        // ToString is looked up through the enum's own namespace when the template is
        // instantiated, so a new enum payload needs its overload there.
        return std::string(ToString(value));
    } else if constexpr (std::is_same_v<Plain, bool> || std::is_arithmetic_v<Plain>) {
        return value;
    } else if constexpr (std::is_base_of_v<engine::Transform, Plain>) {
        // Read during the raise, so the trace shows the name the object has at that moment.
        return value.gameObject().name();
    } else if constexpr (std::is_same_v<Plain, engine::Vector3>) {
        return Json::array({value.x, value.y, value.z});
    } else {
        static_assert(std::is_constructible_v<bool, Plain>, "a channel payload the trace cannot write");
        // Whatever is left only has to convert to bool: a set callback is written as "callback",
        // an empty one as null. Any other type testable as a bool would be written the same way.
        return static_cast<bool>(value) ? Json("callback") : Json(nullptr);
    }
}

// The argument types come from the channel, so On has the signature that channel calls.
template <typename... Args>
class ChannelTap final : public ChannelTrace::Tap {
  public:
    ChannelTap(Trace& trace, std::string name, engine::Channel<Args...>& channel)
        : trace_(trace), name_(std::move(name)), channel_(channel) {
        // The channel is given this very object, so a tap must stay at its address. That is why
        // the taps live on the heap, where growth of the vector moves only the pointers.
        channel_.Subscribe(*this, &ChannelTap::On);
    }
    // The channels are static and outlast the tap; without this they would go on calling a
    // destroyed object.
    ~ChannelTap() override { channel_.Unsubscribe(*this, &ChannelTap::On); }

    void On(Args... args) {
        Json payload;
        // With no arguments the payload keeps its default, null. A single argument is written bare
        // and several become an array in parameter order, so (true, 3) gives [true, 3].
        if constexpr (sizeof...(Args) == 1) {
            payload = Payload(args...);
        } else if constexpr (sizeof...(Args) > 1) {
            payload = Json::array({Payload(args)...});
        }
        trace_.Channel(name_, payload);
    }

  private:
    Trace& trace_;
    std::string name_;
    engine::Channel<Args...>& channel_;
};

// Exists to deduce the argument types from the channel, which spares the list below from spelling
// them out.
template <typename... Args>
std::unique_ptr<ChannelTrace::Tap> TapOf(Trace& trace, std::string name, engine::Channel<Args...>& channel) {
    return std::make_unique<ChannelTap<Args...>>(trace, std::move(name), channel);
}

}  // namespace

// A channel missing from this list is missing from the trace. If a later subscription throws, the
// taps already made are destroyed with the vector and unsubscribe.
ChannelTrace::ChannelTrace(Trace& trace) {
    using namespace game;
// The name in the trace is made from the identifiers themselves, as in
// "GameManager.GameStartAction", so renaming a class or channel also changes the trace's text.
#define ZEDAVAVO_TAP(Owner, Channel) taps_.push_back(TapOf(trace, #Owner "." #Channel, Owner::Channel))
    ZEDAVAVO_TAP(GameManager, GameStartAction);
    ZEDAVAVO_TAP(GameManager, PlayerLoadedAction);
    ZEDAVAVO_TAP(GameManager, LevelStartAction);
    ZEDAVAVO_TAP(GameManager, LevelFinishAction);
    ZEDAVAVO_TAP(EnviromentController, PrepareLevelAction);
    ZEDAVAVO_TAP(UIController, ShowUIPanelAloneAction);
    ZEDAVAVO_TAP(UIController, ShowUIPanelAlongAction);
    ZEDAVAVO_TAP(PlayerController, SetPlayerPositionAction);
    ZEDAVAVO_TAP(PlayerController, SetPlayerBodyPositionAction);
    ZEDAVAVO_TAP(PlayerController, EffectShowPlayerAction);
    ZEDAVAVO_TAP(PlayerController, HidePlayerBodyAction);
    ZEDAVAVO_TAP(ZedavavoController, ChangedBoardAction);
    ZEDAVAVO_TAP(ZedavavoController, HideBoardAtion);
    ZEDAVAVO_TAP(ZedavavoController, ShowBoardAction);
    ZEDAVAVO_TAP(CameraController, SetTargetAction);
    ZEDAVAVO_TAP(CameraController, SetCameraPositionAction);
    ZEDAVAVO_TAP(CameraController, SetTweenCameraPositionAction);
    ZEDAVAVO_TAP(ParticleController, PlayParticleAction);
    ZEDAVAVO_TAP(GamePanelController, SetPointsLevelsAction);
    ZEDAVAVO_TAP(GamePanelController, ShowReactionAction);
    ZEDAVAVO_TAP(GamePanelController, ShowTutorialAction);
    ZEDAVAVO_TAP(InfoBarController, ShowMoneyAnimationAction);
    ZEDAVAVO_TAP(InfoBarController, FillUserInfoPanelAction);
    ZEDAVAVO_TAP(StorePanelController, RefreshBoardListAction);
    ZEDAVAVO_TAP(Player, PlayerChangeCoinAction);
    ZEDAVAVO_TAP(SoundManager, PlaySomeSoundOnce);
    ZEDAVAVO_TAP(SoundManager, PlaySomeSoundContinuous);
    ZEDAVAVO_TAP(SoundManager, StopSomeSoundNow);
    ZEDAVAVO_TAP(SoundManager, StopAllSoundNow);
    ZEDAVAVO_TAP(SoundManager, StopAllSoundWithoutMelodyNow);
#undef ZEDAVAVO_TAP
}

ChannelTrace::~ChannelTrace() = default;

}  // namespace sim
