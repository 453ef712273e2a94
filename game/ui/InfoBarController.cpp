/*
 * Keeps the coin counter current, edits the settings through a dialog, and animates coins flying
 * to the counter. A change of the player's coins redraws the count even while the bar is hidden.
 * In the dialog, GetSettings fills the controls from the profile, the controls write to pending
 * members, and SetSettings carries those back. ShowAnimation starts one MoveCoin for each pooled
 * coin; a coin that arrives starts PingPong, which starts Shake alongside itself. No caller awaits
 * these tasks, so they share only the cancellation token and the objects they move.
 */
#include "game/ui/InfoBarController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/tasks/Waits.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameStorage.h"
#include "game/profile/PlayerStorage.h"
#include "game/ui/UIController.h"

namespace game {

namespace {

void Click() {
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
}

// Steps towards the target by at most maxDelta and returns the target itself once it is within
// reach, so a step never overshoots. From 0 to 100 with steps of 30 the positions are 30, 60, 90
// and 100.
engine::Vector3 MoveTowards(engine::Vector3 current, engine::Vector3 target, float maxDelta) {
    const engine::Vector3 delta = target - current;
    const float distance = glm::length(delta);
    if (distance <= maxDelta || distance == 0.0f) return target;
    return current + delta / distance * maxDelta;
}

// The elapsed share of a duration, held within 0 to 1: 0.5 s into 2 s gives 0.25. The duration
// must be above zero, as it is the divisor.
float Progress(float since, float duration) {
    return engine::Mathf::Clamp01((engine::Time::time() - since) / duration);
}

}  // namespace

void InfoBarController::Awake() {
    RenderScaleChoice::Load().Apply();
    SettingsDisplayStatus(false);
    WireButtons();
    PrepareAnims();
}

void InfoBarController::WireButtons() {
    // Clearing the listeners first keeps a repeated call from running a handler twice per tap; it
    // also drops listeners that were added elsewhere.
    settingsButton->onClick.RemoveAllListeners();
    settingsButton->onClick.AddListener(*this, [this] {
        Click();
        SettingsDisplayStatus(true);
    });
    closeSettingsButton->onClick.RemoveAllListeners();
    closeSettingsButton->onClick.AddListener(*this, [this] {
        Click();
        SettingsDisplayStatus(false);
    });
    // The member pointer lets one handler serve three toggles, each writing its own pending flag.
    // The handler also runs when GetSettings changes a toggle, so filling the dialog can raise the
    // click sound too.
    const auto bind = [this](engine::Toggle* toggle, bool InfoBarController::*pending) {
        toggle->onValueChanged.RemoveAllListeners();
        toggle->onValueChanged.AddListener(*this, [this, pending](bool v) {
            Click();
            this->*pending = v;
        });
    };
    bind(musicButton, &InfoBarController::isMusicOn);
    bind(soundButton, &InfoBarController::isSoundOn);
    bind(vibrationButton, &InfoBarController::isVibrationOn);
    renderScaleButton->onClick.RemoveAllListeners();
    renderScaleButton->onClick.AddListener(*this, [this] {
        Click();
        renderScale = renderScale.Next();
        renderScaleLabel->SetText(renderScale.Label());
    });
    saveButton->onClick.RemoveAllListeners();
    saveButton->onClick.AddListener(*this, [this] {
        Click();
        // SetSettings must come before SavePlayer, because it moves the pending values into the
        // profile that SavePlayer writes.
        SetSettings();
        SettingsDisplayStatus(false);
        playerStorageSO->SavePlayer();
    });
}

void InfoBarController::OnEnable() {
    // Starts hidden; the bar appears with the next request for the store or the main menu.
    Hide();
    FillUserInfoPanelAction.Subscribe(*this, &InfoBarController::FillUserInfoPanel);
    UIController::ShowUIPanelAloneAction.Subscribe(*this, &InfoBarController::ReactPanel);
    ShowMoneyAnimationAction.Subscribe(*this, &InfoBarController::ShowAnimation);
    Player::PlayerChangeCoinAction.Subscribe(*this, &InfoBarController::SetCurrencyCounter);
}

void InfoBarController::OnDisable() {
    FillUserInfoPanelAction.Unsubscribe(*this, &InfoBarController::FillUserInfoPanel);
    UIController::ShowUIPanelAloneAction.Unsubscribe(*this, &InfoBarController::ReactPanel);
    ShowMoneyAnimationAction.Unsubscribe(*this, &InfoBarController::ShowAnimation);
    Player::PlayerChangeCoinAction.Unsubscribe(*this, &InfoBarController::SetCurrencyCounter);
    cancellationToken.Cancel();
}

void InfoBarController::OnDestroy() {
    cancellationToken.Cancel();
}

// The base time for the dialog and the coin effects, read anew on each call. At 0.6 s a coin flies
// for up to 1.8 s, the counter swells and returns in two phases of 0.2 s, and the icon shakes in
// two phases of 0.1 s.
float InfoBarController::TimeToInteractUI() const {
    return gameStorageSO ? gameStorageSO->GameBaseParameters().TimeToInteractUI()
                         : GameBaseParameters().TimeToInteractUI();
}

void InfoBarController::ReactPanel(UIPanelType type) {
    if (type == UIPanelType::Store || type == UIPanelType::Main) {
        Show(true);
    } else {
        Hide();
    }
}

void InfoBarController::Show(bool _interactable) {
    container->gameObject().SetActive(true);
    SetCurrencyCounter();
    settingsButton->SetInteractable(_interactable);
}

void InfoBarController::Hide() {
    container->gameObject().SetActive(false);
}

void InfoBarController::SetCurrencyCounter() {
    // Held as a copy, because in the fallback case the parameters are a temporary that is gone
    // when this statement ends.
    const std::string pattern = gameStorageSO ? gameStorageSO->GameBaseParameters().FormatingMoneyString()
                                              : GameBaseParameters().FormatingMoneyString();
    currencySoft->SetText(
        engine::NumberFormat::Format(playerStorageSO->ConcretePlayer().PlayerCoins(), pattern));
}

void InfoBarController::SettingsDisplayStatus(bool active) {
    const float d = TimeToInteractUI();
    if (active) {
        engine::DoScale(*settingsContainer, {1.0f, 1.0f, 1.0f}, d);
        settingsPanel->gameObject().SetActive(true);
        backgroundImage->gameObject().SetActive(true);
        // Refilling the controls on each opening is what discards edits left by a dialog that was
        // closed without saving.
        GetSettings();
        return;
    }
    engine::RectTransform* panel = settingsPanel;
    engine::Image* background = backgroundImage;
    // Panel and background stay active until the shrink ends, so that the closing can be seen.
    engine::DoScale(*settingsContainer, {0.0f, 0.0f, 0.0f}, d).OnComplete([panel, background] {
        background->gameObject().SetActive(false);
        panel->gameObject().SetActive(false);
    });
}

void InfoBarController::GetSettings() {
    // Setting a toggle notifies its handler when the state changes: the pending value follows it.
    const Player& player = playerStorageSO->ConcretePlayer();
    musicButton->SetIsOn(player.IsMusicOn());
    soundButton->SetIsOn(player.IsSoundOn());
    vibrationButton->SetIsOn(player.IsVibrationcOn());
    renderScale = RenderScaleChoice::Load();
    renderScaleLabel->SetText(renderScale.Label());
}

// Applies the pending values but leaves the profile unsaved; the save button's handler saves it
// afterwards. The flags go into the profile first, since ApplyPlayerSettings takes them from
// there.
void InfoBarController::SetSettings() {
    Player& player = playerStorageSO->ConcretePlayer();
    player.SetSoundStatus(isSoundOn);
    player.SetVibrationtatus(isVibrationOn);
    player.SetMusicStatus(isMusicOn);
    playerStorageSO->ApplyPlayerSettings();
    // Has to precede the GetSettings call below, which loads the stored choice back into
    // renderScale and would otherwise bring back the old one.
    renderScale.Store();
    renderScale.Apply();
    if (isMusicOn) SoundManager::PlaySomeSoundContinuous.Raise(SoundType::MainMelody, [] { return true; });
    GetSettings();
}

void InfoBarController::PrepareAnims() {
    // The coins are created once, inactive, and reused by each flight. A second call would append
    // another animCount coins to the list.
    for (int i = 0; i < animCount; ++i) {
        engine::GameObject& coin = gameObject().scene().Instantiate(animPrefab, animContainer);
        animsList.push_back(engine::RectTransform::As(coin.transform()));
        coin.SetActive(false);
    }
}

void InfoBarController::ShowAnimation(engine::Vector3 _startPosition) {
    // Each coin draws its own duration, so they arrive spread out: with a base time of 0.5 s,
    // between 0.1 and 1.5 s.
    const float longest = 3.0f * TimeToInteractUI();
    for (engine::RectTransform* coin : animsList) {
        const float d = engine::Random::Range(0.1f, longest);
        // Undoes the shrinking towards movingScale that an earlier flight left on the coin.
        coin->SetLocalScale({1.0f, 1.0f, 1.0f});
        // The two offsets are drawn separately, so the coins scatter over a square around the
        // point, 300 units wide with the default 150.
        const float rx = engine::Random::Range(-deltaPosition, deltaPosition);
        const float ry = engine::Random::Range(-deltaPosition, deltaPosition);
        coin->SetPosition({_startPosition.x + rx, _startPosition.y + ry, 0.0f});
        coin->gameObject().SetActive(true);
        MoveCoin(*coin, d, cancellationToken.Token());
    }
}

// Every wait is followed by a test of the token before anything is touched: a cancelled flight may belong
// to a bar that is gone.
engine::Task InfoBarController::MoveCoin(engine::Ref<engine::RectTransform> _coin, float _time,
                                         engine::CancellationToken _tokenSource) {
    // The speed is fixed at the start so that the flight lasts about _time: 900 units in 1.5 s
    // give 600 per second, or 12 in a frame of 0.02 s. The target's position is read again each
    // frame, so a target that moves is still followed.
    const float speed = glm::distance(animTarget->position(), _coin->position()) / _time;
    const float t0 = engine::Time::time();
    while (!_tokenSource.IsCancellationRequested() && _coin &&
           glm::distance(animTarget->position(), _coin->position()) > 0.1f) {
        co_await engine::NextFrame();
        // Leaves by break and not co_return, so that a cancelled flight still hides its coin below
        // if the coin exists.
        if (_tokenSource.IsCancellationRequested() || !_coin) break;
        _coin->SetPosition(
            MoveTowards(_coin->position(), animTarget->position(), speed * engine::Time::deltaTime()));
        // Both scales lie along one axis, where the spherical interpolation is the straight one.
        _coin->SetLocalScale(glm::mix(_coin->localScale(), movingScale, Progress(t0, _time)));
    }
    if (_coin) _coin->gameObject().SetActive(false);
    if (!_tokenSource.IsCancellationRequested()) PingPong(_tokenSource);
}

engine::Task InfoBarController::PingPong(engine::CancellationToken _tokenSource) {
    engine::Transform& counter = currencySoft->transform();
    // Another ping-pong is running when the counter is not at its rest scale.
    if (glm::distance(counter.localScale(), engine::Vector3(1.0f)) >= 0.00001f) co_return;
    // Not awaited: the shake runs beside the swell, and its two phases together last as long as
    // the swell's first one.
    Shake(_tokenSource);
    const float phase = TimeToInteractUI() / 3.0f;
    // Swells to coinScaler, then returns to 1. The last frame of a phase has a progress of 1, so
    // the counter lands exactly on the goal; the rest-scale test above relies on this to let the
    // next swell start.
    for (const engine::Vector3 goal : {coinScaler, engine::Vector3(1.0f)}) {
        const float t0 = engine::Time::time();
        while (!_tokenSource.IsCancellationRequested() && engine::Time::time() - t0 < phase) {
            co_await engine::NextFrame();
            // The counter is held by a plain reference, so the token must be tested after the wait
            // and before the reference is used.
            if (_tokenSource.IsCancellationRequested()) co_return;
            // Mixes from the scale already reached, not from the phase's start: in a phase of two
            // frames towards 1.2, progress 0.5 gives 1.1 and progress 1 gives 1.2.
            counter.SetLocalScale(glm::mix(counter.localScale(), goal, Progress(t0, phase)));
        }
    }
}

engine::Task InfoBarController::Shake(engine::CancellationToken _tokenSource) {
    const engine::Ref<engine::RectTransform> rect(coinShakeRect);
    const engine::Vector2 p0 = rect->anchoredPosition();
    const float phase = TimeToInteractUI() / 6.0f;
    // The targets are members, so a shake that starts while another runs replaces the targets of
    // both.
    targetShakePosition = {engine::Random::Range(-20.0f, 20.0f), engine::Random::Range(-20.0f, 20.0f)};
    targetShakeRotation.z = engine::Random::Range(0.0f, 15.0f);
    // The phase's length in seconds doubles as the per-frame step fraction.
    const float c = engine::Mathf::Clamp(phase, 0.0f, 1.0f);
    for (const bool out : {true, false}) {
        const float t0 = engine::Time::time();
        while (!_tokenSource.IsCancellationRequested() && engine::Time::time() - t0 < phase) {
            co_await engine::NextFrame();
            // The break ends only this phase; with the token cancelled the next phase does not
            // begin, and the icon still gets its position back below.
            if (_tokenSource.IsCancellationRequested() || !rect) break;
            const engine::Vector2 p = rect->anchoredPosition();
            // Outwards, each frame adds the same step: with c at 0.1 and a target of (20, -10),
            // six frames move the icon by (12, -6). On the way back each frame removes a tenth of
            // the offset that is left, which never quite reaches p0, hence the final snap.
            rect->SetAnchoredPosition(out ? p + c * targetShakePosition : p + c * (p0 - p));
            const engine::Vector3 goal = out ? targetShakeRotation : engine::Vector3(0.0f);
            rect->SetLocalEulerAngles(glm::mix(rect->localEulerAngles(), goal, Progress(t0, phase)));
        }
    }
    // The rotation is left where the phases took it; only the position snaps back.
    if (rect) rect->SetAnchoredPosition(p0);
}

}  // namespace game
