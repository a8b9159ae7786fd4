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
    // Beside the things already in the basket, then the hop from there.
    const int basket = model->Data.ParentNumber;
    if (basket >= 0 && basket < static_cast<int>(_restSpots.size()) && !_restSpots[basket].empty()) {
        if (_landed.size() < _restSpots.size()) _landed.resize(_restSpots.size(), 0);
        const auto& spots = _restSpots[basket];
        const engine::Vec2 rest = spots[static_cast<size_t>(_landed[basket]++) % spots.size()];
        const engine::Vec3 p = model->GetTransform().Position();
        model->GetTransform().SetPosition({p.x + rest.x, p.y + rest.y, p.z});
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
