#include "games/forms/forms_controller.h"

void FormsController::Win() {
    MovementModelController::Win();
    // Even when there is no window to open, the game is over for the characters.
    CharacterSignals::OnDisablePick.Raise();
}

engine::Vec3 FormsController::GetStartPosition(FormsModel* model) {
    // Back to the spot where the shape waited. A shape's number names its hole,
    // of which the board has more than the rug has spots, and the spots trade
    // places with every new set.
    if (engine::GameObject* waited = model->DefaultParent.Get()) return waited->GetTransform().Position();
    return MovementModelController::GetStartPosition(model);
}
