#pragma once
// The board switcher: shows the profile's current board model under the rider. A change dissolves the shown
// model out (0.5 s), destroys it and dissolves a fresh instance of the current board in (0.5 s); the first
// show has only the dissolve-in. At the end of a won level the model dissolves away and its trails go off;
// it stays in the scene until the next change replaces it. The controller's object is the models' parent.

#include "engine/core/Channel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/gameplay/ZedavavoObject.h"

namespace game {

class PlayerStorage;
class StoreStorage;

class ZedavavoController : public engine::Component {
  public:
    // Replaces the shown board model by the profile's current board.
    static inline engine::Channel<> ChangedBoardAction;
    // The board model's disappear effect.
    static inline engine::Channel<> HideBoardAtion;
    // The board model's appear effect.
    static inline engine::Channel<> ShowBoardAction;

    StoreStorage* storeStorageSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    // The model shown now; null until the first show (or once its object was destroyed).
    engine::Ref<ZedavavoObject> boardBodyObject;

    void ChangedBoard();
    // Instantiates the current board's model, invisible, and dissolves it in. Without a catalogue entry for
    // the current board nothing is shown and the shown model stays.
    void ShowBoard();
    void HideBoard();

    // The dissolve of the latest show, hide or change.
    const engine::Sequence& SequenceChanging() const { return sequenceChanging; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    // A sequence of every shown renderer's dissolve to `amount` over 0.5 s, kept in sequenceChanging.
    engine::Sequence Dissolve(float amount);

    engine::Sequence sequenceChanging;
};

}  // namespace game
