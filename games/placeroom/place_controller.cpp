/*
 * Runs the room game one thing at a time: Start shuffles and shows the first thing, and CheckScore
 * shows another after a right drop until the score reaches WinScore. The coin toss in OnEnable
 * sets _needSpritePlaceEnable, which ClickObject and AdditionalLogic read to decide when
 * silhouettes appear and vanish. ShowObj keeps _currentModel up to date, and both hint timers
 * point at it.
 */
#include "games/placeroom/place_controller.h"

#include "engine/render/sprite_renderer.h"

void PlaceModel::SetPlaceVisible(bool visible) {
    if (SpritePlace) SpritePlace->GetGameObject()->SetActive(visible);
}

void PlaceController::OnEnable() {
    MovementModelController::OnEnable();
    _needSpritePlaceEnable = true;
    // Must come before the new timer is started, or it would stop that one too.
    StopAllRoutines();
    StartRoutine(Timer(TutorIdleTime(), [this] {
        if (_currentModel) PointAtCurrentModel();
    }));
    // A draw of 0.3 leaves here with the flag still true, so silhouettes show only while their
    // things are held; 0.7 goes on, shows them all and clears the flag.
    if (engine::Random::Value() < 0.5f) return;
    for (PlaceModel* m : _models)
        if (m) m->SetPlaceVisible(true);
    _needSpritePlaceEnable = false;
}

void PlaceController::Start() {
    Randomizer<PlaceController, PlaceModel>::Shuffle(parents, _startPositions);
    PlaySound(SoundNameForStart);
    ShowObj();
}

engine::GameObject* PlaceController::GetTargetObject(PlaceModel* model) {
    return model->SpritePlace ? model->SpritePlace->GetGameObject() : nullptr;
}

// Without a silhouette the thing's own position serves as the target, so the caller still gets a
// usable point and the log names the object.
engine::Vec3 PlaceController::GetTargetPosition(PlaceModel* model) {
    if (!model->SpritePlace) {
        engine::Log::Error("[PlaceController] " + model->GetGameObject()->Path() + " has no silhouette");
        return model->GetTransform().Position();
    }
    return model->SpritePlace->GetTransform().Position();
}

void PlaceController::CheckScore() {
    if (currentScore == WinScore)
        Win();
    else
        ShowObj();  // the next thing comes after every right drop
}

// The last non-null active model wins; if there is none, _currentModel keeps its earlier value.
void PlaceController::ShowObj() {
    MovementModelController::ShowObj();
    for (PlaceModel* m : _activeModels)
        if (m) _currentModel = m;
}

void PlaceController::ClickObject(PlaceModel* model) {
    _isPick = true;
    CallTutor();
    model->GetTransform().SetLocalScale({1, 1, 1});
    PlaySound(ESoundName::MenuButtonClick);
    if (_needSpritePlaceEnable) model->SetPlaceVisible(true);
}

// Needs a non-null _currentModel; both timer callbacks test it at the moment they fire.
void PlaceController::PointAtCurrentModel() {
    // Follows the last shown thing even when it is already placed; after a win
    // the hand is switched off, so nothing shows.
    TutorSignals::OnChangeTarget.Raise(_currentModel->GetGameObject());
    engine::GameObject* place =
        _currentModel->SpritePlace ? _currentModel->SpritePlace->GetGameObject() : nullptr;
    TutorSignals::OnPlaySwipeTutor.Raise(place, false);
}

void PlaceController::CallTutor() {
    RestartIdleCountdown([this] {
        if (_currentModel) PointAtCurrentModel();
    });
}

void PlaceController::AdditionalLogic(PlaceModel* model, bool isTruePos) {
    // The common feedback first; then a placed thing takes its room size and a
    // returned one its display size.
    MovementModelController::AdditionalLogic(model, isTruePos);
    if (isTruePos) {
        model->GetTransform().SetLocalScale({_scaleFromObject.x, _scaleFromObject.y, 0});
        // With all silhouettes showing, only a right drop hides one; after a wrong drop it stays
        // as the target for the next try.
        if (!_needSpritePlaceEnable) model->SetPlaceVisible(false);
    } else {
        engine::Vec2 s = ShownScale(model);
        model->GetTransform().SetLocalScale({s.x, s.y, 0});
    }
    if (_needSpritePlaceEnable) model->SetPlaceVisible(false);
}
