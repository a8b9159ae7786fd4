#include "games/colors/colors_controller.h"

void ColorsController::Win() {
    MovementModelController::Win();
    // Even when there is no window to open, the game is over for the characters.
    CharacterSignals::OnDisablePick.Raise();
}

void ColorsController::AdditionalLogic(ColorsModel* model, bool isTruePos) {
    if (!isTruePos) {
        MovementModelController::AdditionalLogic(model, false);
        return;
    }
    Animations::TruePosition(model->GetGameObject());
    engine::Tweens::Delay(kSmallBoxDelay)->OnComplete([] { PlaySound(ESoundName::SmallBox); });
    if (_particleForModel) InitParticles(model);
    CountRightMove();
    PlaySound(ESoundName::CollectItem03);
    model->Data.IsSet = true;
}

engine::Vec3 ColorsController::GetStartPosition(ColorsModel* model) {
    // Back to the spot where the thing waited. The start slot of its colour
    // would be wrong once the colours' spots have been shuffled: another
    // colour's thing may wait there.
    if (engine::GameObject* waited = model->DefaultParent.Get()) return waited->GetTransform().Position();
    return MovementModelController::GetStartPosition(model);
}
