#pragma once
// The info bar at the top of the menu screens: the coin counter and the settings button, and the settings
// dialog it owns (music, sound and vibration toggles, and the render scale's button, which steps through
// automatic and the fixed scales and shows the pending one; save applies, closes and saves; close
// discards). It applies the stored render scale when it wakes. It
// is shown only while the main menu or the store is the panel shown alone. It also plays the coin flight:
// coins jump out around a point and fly to the counter, which then swells once while a coin icon shakes.
//
// The flight's pieces are cooperative tasks bound to one cancellation source, cancelled when the bar is
// disabled or destroyed and never renewed: after that every flight ends at its first check.

#include <vector>

#include "engine/core/Channel.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/core/Enums.h"
#include "game/ui/RenderScaleChoice.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Toggle;
class Transform;
}  // namespace engine

namespace game {

class GameStorage;
class PlayerStorage;

class InfoBarController : public engine::Component {
  public:
    // Flying coins from that screen point (z is ignored) to the counter.
    static inline engine::Channel<engine::Vector3> ShowMoneyAnimationAction;
    // Redraws the coin count.
    static inline engine::Channel<> FillUserInfoPanelAction;

    PlayerStorage* playerStorageSO = nullptr;
    GameStorage* gameStorageSO = nullptr;
    engine::Transform* container = nullptr;
    engine::Text* currencySoft = nullptr;
    engine::Button* settingsButton = nullptr;
    engine::Button* closeSettingsButton = nullptr;
    engine::Toggle* musicButton = nullptr;
    engine::Toggle* soundButton = nullptr;
    engine::Toggle* vibrationButton = nullptr;
    engine::Button* renderScaleButton = nullptr;
    engine::Text* renderScaleLabel = nullptr;  // on the render scale's button
    engine::Button* saveButton = nullptr;
    engine::RectTransform* settingsPanel = nullptr;
    engine::RectTransform* settingsContainer = nullptr;
    engine::Image* backgroundImage = nullptr;
    int animCount = 5;
    // One flying coin (its root is a RectTransform).
    engine::Prefab animPrefab;
    engine::Transform* animContainer = nullptr;
    engine::RectTransform* animTarget = nullptr;
    engine::Vector3 movingScale{0.75f, 0.75f, 0.75f};
    float deltaPosition = 150.0f;
    engine::Vector3 coinScaler{1.2f, 1.2f, 1.2f};
    engine::RectTransform* coinShakeRect = nullptr;

    void ReactPanel(game::UIPanelType type);
    void Show(bool _interactable);
    void Hide();
    void SetCurrencyCounter();
    void FillUserInfoPanel() { SetCurrencyCounter(); }

    void GetSettings();
    void SetSettings();
    void SettingsDisplayStatus(bool active);

    void PrepareAnims();
    void ShowAnimation(engine::Vector3 _startPosition);
    engine::Task MoveCoin(engine::Ref<engine::RectTransform> _coin, float _time,
                          engine::CancellationToken _tokenSource);
    engine::Task PingPong(engine::CancellationToken _tokenSource);
    engine::Task Shake(engine::CancellationToken _tokenSource);

    // The pending settings: they follow the toggles and are applied only by the save button.
    bool isMusicOn = true;
    bool isSoundOn = true;
    bool isVibrationOn = true;
    RenderScaleChoice renderScale = RenderScaleChoice::Automatic();
    const std::vector<engine::RectTransform*>& AnimsList() const { return animsList; }
    engine::Vector2 TargetShakePosition() const { return targetShakePosition; }
    engine::Vector3 TargetShakeRotation() const { return targetShakeRotation; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    float TimeToInteractUI() const;
    void WireButtons();

    engine::Vector2 targetShakePosition{0.0f, 0.0f};
    engine::Vector3 targetShakeRotation{0.0f, 0.0f, 0.0f};
    std::vector<engine::RectTransform*> animsList;
    engine::CancellationSource cancellationToken;
};

}  // namespace game
