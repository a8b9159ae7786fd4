/*
 * Runs the round one food at a time. ShowObj draws a food and slides it to the table, ClickObject
 * and DropObject open and close the storage around the drag, and AdditionalLogic applies the
 * outcome. CheckScore then ends the game or draws again. The methods share _currentModel and a
 * single pulse handle, so a pulse is to be killed before another one replaces it.
 */
#include "games/sorting/sorting_controller.h"

#include "engine/render/sprite_renderer.h"

// The first food is drawn before the idle countdown starts, so the hint has something to point at.
// StopAllRoutines has to precede StartRoutine, or it would cancel the new countdown.
void SortingController::Start() {
    PlaySound(SoundNameForStart);
    ShowObj();
    StopAllRoutines();
    StartRoutine(Timer(TutorIdleTime(), [this] { PointAtCurrentModel(); }));
}

// The result is used directly as an index, so the upper bound must be exclusive: 3 foods give 0 to
// 2. ShowObj rules out an empty list beforehand.
int SortingController::GetRandomIterator() {
    return engine::Random::Range(0, static_cast<int>(_models.size()));
}

void SortingController::ShowObj() {
    if (_models.empty()) {
        engine::Log::Error("[SortingController.ShowObj] no food left to bring");
        return;
    }
    const int k = GetRandomIterator();
    _currentModel = _models[k];
    _models.erase(_models.begin() + k);
    // The arrival callback writes entry 0, so that entry must exist by then.
    if (_activeModels.empty()) _activeModels.resize(1);
    engine::GameObject* start = SlotAt(_startPositions, 0);
    engine::Vec3 to = start ? start->GetTransform().Position() : _currentModel->GetTransform().Position();
    // The callback runs half a second later, when the food or the controller may be gone; these
    // handles let it check.
    engine::Ref<SortingModel> model(_currentModel);
    engine::Ref<SortingController> self(this);
    engine::Tweens::Move(_currentModel->GetGameObject(), to, kArriveSeconds)->OnComplete([self, model] {
        if (!self || !model) return;
        if (model->Collider) model->Collider->SetEnabled(true);
        self->_activeModels[0] = model.Get();
    });
    StartPulse(_currentModel);
}

// The loop has no end of its own, so the handle is kept for whoever must stop it.
void SortingController::StartPulse(SortingModel* model) {
    _tweenScalingCurrentMode = engine::Tweens::Scale(model->GetGameObject(), kPulseScale, kPulseSeconds)
                                   ->SetLoops(engine::kInfiniteLoops, engine::LoopType::Yoyo);
}

void SortingController::ClickObject(SortingModel* movementModel) {
    _isPick = true;
    // The pulse would keep overwriting this held scale if it were not killed next.
    movementModel->GetTransform().SetLocalScale({kHeldScale, kHeldScale, kHeldScale});
    _tweenScalingCurrentMode.Kill();
    CallTutor();
    PlaySound(ESoundName::MenuButtonClick);
    TellTargets(true);
    ShowDoors(true);
    PlaySound(ESoundName::IceBoxOpen);
    PlaySound(ESoundName::DoorOpen);
}

void SortingController::DropObject(SortingModel* movementModel) {
    MovementModelController::DropObject(movementModel);
    TellTargets(false);
    ShowDoors(false);
    PlaySound(ESoundName::IceBoxClose);
    PlaySound(ESoundName::DoorClose);
}

// A right drop hides the food last, after the particles have used it. A wrong drop resets the
// scale to 1 before pulsing, because a pulse from the held 1.3 to its peak of 1.3 would show no
// movement.
void SortingController::AdditionalLogic(SortingModel* model, bool isTruePos) {
    engine::GameObject* o = model->GetGameObject();
    if (isTruePos) {
        Animations::TruePosition(o);
        engine::Tweens::Delay(kStoreSoundDelay)->OnComplete([] { PlaySound(ESoundName::SmallBox); });
        _tweenScalingCurrentMode.Kill();
        o->GetTransform().SetLocalScale({model->CustomFinalScale.x, model->CustomFinalScale.y, 0});
        if (model->Collider) model->Collider->SetEnabled(true);
        CountRightMove();
        PlaySound(ESoundName::CollectItem03);
        InitParticles(model);
        model->Data.IsSet = true;
        o->SetActive(false);
    } else {
        Animations::FalsePosition(o);
        engine::Tweens::Scale(o, engine::Vec3::One(), kBackToSizeSeconds);
        CountWrongMove();
        PlaySound(ESoundName::Fail);
        o->GetTransform().SetLocalScale(engine::Vec3::One());
        StartPulse(model);
    }
}

// The match is exact; any other score draws another food. The scene limits the win score to the
// number of foods, so 10 foods with a winScore of 12 play to 10.
void SortingController::CheckScore() {
    if (currentScore == WinScore)
        Win();
    else
        ShowObj();
}

void SortingController::CallTutor() {
    RestartIdleCountdown([this] { PointAtCurrentModel(); });
}

// The pulse stops for the hint and resumes only with a wrong drop or the next food.
void SortingController::PointAtCurrentModel() {
    if (!_currentModel) return;
    TutorSignals::OnChangeTarget.Raise(_currentModel->GetGameObject());
    _tweenScalingCurrentMode.Kill();
    TutorSignals::OnPlaySwipeTutor.Raise(TutorTargetPlace(_currentModel->Data.ParentNumber), false);
}

void SortingController::TellTargets(bool picked) {
    for (auto& target : _targetColorController)
        if (target) target->OnPick.Raise(picked);
}

void SortingController::ShowDoors(bool open) {
    // With open true, entries 0 and 1 give true == false and are hidden, while 2 and 3 are drawn;
    // with false it is the reverse.
    for (size_t i = 0; i < _doors.size(); ++i)
        if (_doors[i]) _doors[i]->SetEnabled(open == (i >= 2));
}
