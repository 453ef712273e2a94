/*
 * Shows the board model the player has selected and fades it in or out through a dissolve value,
 * where 1 is hidden and 0 is visible. Channel events drive it: a change fades the old model out,
 * destroys it and then calls ShowBoard, which builds the new one. boardBodyObject links these
 * steps, as Dissolve works on whatever model it refers to.
 */
#include "game/gameplay/ZedavavoController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/StoreStorage.h"
#include "game/profile/PlayerStorage.h"

namespace game {

namespace {
constexpr const char* kDissolve = "_DissolveAmount";
constexpr float kDissolveSeconds = 0.5f;
}  // namespace

void ZedavavoController::OnEnable() {
    ChangedBoardAction.Subscribe(*this, &ZedavavoController::ChangedBoard);
    HideBoardAtion.Subscribe(*this, &ZedavavoController::HideBoard);
    ShowBoardAction.Subscribe(*this, &ZedavavoController::ShowBoard);
}

void ZedavavoController::OnDisable() {
    ChangedBoardAction.Unsubscribe(*this, &ZedavavoController::ChangedBoard);
    HideBoardAtion.Unsubscribe(*this, &ZedavavoController::HideBoard);
    ShowBoardAction.Unsubscribe(*this, &ZedavavoController::ShowBoard);
}

// Joins one tween per renderer so that all parts fade together in 0.5 s. With no model the
// sequence has no tweens. The returned handle lets ChangedBoard attach its next step.
engine::Sequence ZedavavoController::Dissolve(float amount) {
    sequenceChanging = engine::Tweens::CreateSequence();
    sequenceChanging.SetTarget(*this);
    if (ZedavavoObject* shown = boardBodyObject.get()) {
        for (engine::MeshRenderer* renderer : shown->BoardRenderrers())
            sequenceChanging.Join(engine::DoFloat(renderer->material(), kDissolve, amount, kDissolveSeconds));
    }
    return sequenceChanging;
}

void ZedavavoController::ChangedBoard() {
    // With nothing on display there is nothing to fade out, so the new model appears directly.
    if (!boardBodyObject) {
        ShowBoard();
        return;
    }
    engine::Ref<ZedavavoController> self(*this);
    // The swap waits for the fade, so a full change takes about 1 s: 0.5 s out and 0.5 s in.
    // ShowBoard reads the selection only then, so a choice made during the fade still counts.
    Dissolve(1.0f).OnComplete([self] {
        if (!self) return;
        if (ZedavavoObject* old = self->boardBodyObject.get()) self->scene().Destroy(old->gameObject());
        self->ShowBoard();
    });
}

void ZedavavoController::ShowBoard() {
    const BoardType current = playerStorageSO->ConcretePlayer().CurrencyBoard();
    const Board* board = storeStorageSO->FindBoard(current);
    if (!board || !board->PrefabBoard().valid()) {
        engine::Log::Warning("ZedavavoController: the catalogue has no model for board {0}",
                             ToString(current));
        return;
    }
    engine::GameObject& model = scene().Instantiate(board->PrefabBoard(), &transform());
    auto* object = model.GetComponent<ZedavavoObject>();
    if (!object) {
        engine::Log::Warning("ZedavavoController: the model of board {0} has no ZedavavoObject",
                             ToString(current));
        // The unusable copy is removed here because no reference to it is kept.
        scene().Destroy(model);
        return;
    }
    // Set before Dissolve is called below, which finds its renderers through this reference.
    boardBodyObject = *object;
    model.transform().SetLocalPosition(engine::Vectors::zero);
    // Position is local but rotation is in world space, so the model starts unrotated even if its
    // parent is turned.
    model.transform().SetEulerAngles(engine::Vectors::zero);
    // Starts from fully dissolved; otherwise the fade to 0 could have nothing to show.
    for (engine::MeshRenderer* renderer : object->BoardRenderrers())
        renderer->material().SetFloat(kDissolve, 1.0f);
    Dissolve(0.0f);
    for (engine::TrailRenderer* trail : object->Trails()) trail->SetEnabled(true);
}

// Fades the model without destroying it, so a later ChangedBoard still finds it and removes it.
void ZedavavoController::HideBoard() {
    ZedavavoObject* shown = boardBodyObject.get();
    if (!shown) return;
    Dissolve(1.0f);
    for (engine::TrailRenderer* trail : shown->Trails()) trail->SetEnabled(false);
}

}  // namespace game
