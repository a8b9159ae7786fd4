#pragma once

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/animations.h"
#include "framework/base_controller.h"
#include "framework/drop_area.h"
#include "framework/movement_model.h"
#include "framework/randomizer.h"

// The drag-and-drop game: sets of objects are shown, the child drags each onto
// its place; a right drop keeps it there and scores, a wrong drop sends it back
// with a shake. A new set comes after every third point; at the win score the
// characters are told at once and the win window opens two seconds later.
// Games derive from it and override the virtual steps their rules change.
template <class T, class T1>
class MovementModelController : public BaseController<T, T1> {
  public:
    using Model = T1;
    using Parent = MovementObjectParent<T, T1>;

    using Slots = std::vector<engine::Ref<engine::GameObject>>;
    // Start and target slots are both looked up by a model's ParentNumber.
    Slots _startPositions;
    Slots _targetPositions;
    std::vector<Parent*> parents;
    // Entry k is the model last dealt from parents[k]; null until the first deal.
    std::vector<T1*> _activeModels;
    // The right-drop effect template; copies of it play where a thing lands.
    engine::Ref<engine::GameObject> _particleForModel;
    // Used directly as the depth of the effect copy; nothing is multiplied by it.
    float _zPositionMultipleForParticle = -5;
    // Largest accepted distance from the target on each axis, so the accepted area is twice this
    // wide and high.
    engine::Vec2 _bounds{1, 1};
    engine::Vec2 _scaleFromObject{1, 1};
    bool _isPick = false;

    engine::Vec2 Bounds() const { return _bounds; }
    engine::Vec2 ScaleFromObject() const { return _scaleFromObject; }
    const Slots& TargetPositions() const { return _targetPositions; }
    const Slots& StartPositions() const { return _startPositions; }

    void OnEnable() override {
        // ShowObj writes to this list by index without a check, so it needs an entry for each
        // parent before the first deal.
        _activeModels.assign(parents.size(), nullptr);
        ResetCurrentScore();
        InitParents();
        this->OnDrop.Add(this, [this](T1* m) { DropObject(m); });
        this->OnClick.Add(this, [this](T1* m) { ClickObject(m); });
    }

    void OnDisable() override {
        this->OnDrop.Remove(this);
        this->OnClick.Remove(this);
        this->LeaveGameScene();
        if (engine::Runtime::HasCurrent()) engine::Tweens::KillAll();
    }

    virtual void InitParents() {}

    void Start() override {
        Randomizer<T, T1>::Shuffle(parents, _startPositions);
        PlaySound(this->SoundNameForStart);
        ShowObj();
        this->StopAllRoutines();
        this->StartRoutine(this->Timer(TutorIdleTime(), [this] { ShowHint(); }));
    }

    // Expects to run just after a point is added, since a score of 0 would also pass the test for
    // a new set. The win is tested first: with a WinScore of 9, points 3 and 6 deal a set, while
    // point 9 only wins.
    virtual void CheckScore() {
        if (this->currentScore == BaseController<T, T1>::WinScore) {
            Win();
        } else if (this->currentScore % 3 == 0) {
            Randomizer<T, T1>::Shuffle(parents, _startPositions);
            ShowObj();
        }
    }

    // The characters hear of the win at once, the window opens two seconds later.
    virtual void Win() {
        // Without a win window the whole win step is skipped, including the signal to the
        // characters.
        if (!this->WinWindow) return;
        this->StopAllRoutines();
        this->HideTutorHand();
        CharacterSignals::OnWin.Raise();
        this->StoreFirstPlay();
        // The delay holds a Ref and tests it at the end, so a controller that is gone by then is
        // not called.
        engine::Ref<MovementModelController> self(this);
        engine::Tweens::Delay(kWinWindowDelay)->OnComplete([self] {
            if (self) self->OpenWinWindow();
        });
    }

    virtual void ClickObject(T1* model) {
        (void)model;
        _isPick = true;
        CallTutor();
        PlaySound(ESoundName::MenuButtonClick);
    }

    virtual void DropObject(T1* model) {
        engine::Vec3 target = GetTargetPosition(model);
        engine::Vec3 start = GetStartPosition(model);
        engine::Vec3 p = model->GetTransform().Position();
        if (IsOnTarget(model, p)) {
            this->currentScore += 1;
            engine::GameObject* parent = nullptr;
            if (!_targetPositions.empty()) parent = SlotAt(_targetPositions, model->Data.ParentNumber);
            SetObject(model, target, false, parent, model->Data.CustomZPosition);
            AdditionalLogic(model, true);
            CheckScore();
        } else {
            SetObject(model, start, true, nullptr, -3);
            AdditionalLogic(model, false);
        }
        _isPick = false;
        CallTutor();
    }

    virtual void AdditionalLogic(T1* model, bool isTruePos) {
        if (isTruePos) {
            Animations::TruePosition(model->GetGameObject());
            if (_particleForModel) InitParticles(model);
            this->CountRightMove();
            PlaySound(ESoundName::CollectItem03);
            // Takes the piece out of the hint's search.
            model->Data.IsSet = true;
        } else {
            Animations::FalsePosition(model->GetGameObject());
            this->CountWrongMove();
            PlaySound(ESoundName::Fail);
        }
    }

    // With no slot the model's own position is returned, so the distance measured in DropObject is
    // 0 and the drop counts as right.
    virtual engine::Vec3 GetTargetPosition(T1* model) {
        engine::GameObject* slot = SlotAt(_targetPositions, model->Data.ParentNumber);
        return slot ? slot->GetTransform().Position() : model->GetTransform().Position();
    }

    // The object that stands for the model's target: the slot of its number,
    // unless a game's target is another object.
    virtual engine::GameObject* GetTargetObject(T1* model) {
        const int i = model->Data.ParentNumber;
        return i >= 0 && i < static_cast<int>(_targetPositions.size()) ? _targetPositions[i].Get() : nullptr;
    }

    // The target as the child sees it, where the game has drawn one.
    const DropArea* TargetArea(T1* model) {
        engine::GameObject* o = GetTargetObject(model);
        return o ? o->GetComponent<DropArea>() : nullptr;
    }

    // A drop counts within the tolerance of the target's middle, or anywhere
    // on the target as the child sees it.
    bool IsOnTarget(T1* model, engine::Vec3 p) {
        const engine::Vec3 target = GetTargetPosition(model);
        if (std::fabs(p.x - target.x) <= _bounds.x && std::fabs(p.y - target.y) <= _bounds.y) return true;
        const DropArea* area = TargetArea(model);
        return area && area->Contains(p);
    }

    virtual engine::Vec3 GetStartPosition(T1* model) {
        engine::GameObject* slot = SlotAt(_startPositions, model->Data.ParentNumber);
        return slot ? slot->GetTransform().Position() : model->GetTransform().Position();
    }

    virtual T1* GetTargetModelFromActiveModels() {
        for (T1* m : _activeModels)
            if (m && !m->Data.IsSet) return m;
        return nullptr;
    }

    // One index serves all the parents, so their lists must match in order: entry i of each list
    // together forms a set. Erasing the same index everywhere keeps them aligned and stops a model
    // from being dealt twice. If lists of 4 draw index 1, each loses its second entry and keeps 3.
    virtual void ShowObj() {
        if (parents.empty()) return;
        int i = GetRandomIteratorFromParent();
        for (size_t k = 0; k < parents.size(); ++k) {
            auto& models = parents[k]->Models;
            if (i < 0 || i >= static_cast<int>(models.size())) {
                engine::Log::Error("[MovementModelController.ShowObj] no object left to show in " +
                                   parents[k]->GetGameObject()->Path());
                return;
            }
            T1* m = models[i];
            engine::Vec2 s = ShownScale(m);
            engine::Tweens::Scale(m->GetGameObject(), engine::Vec3{s.x, s.y, 0}, 0.5f);
            _activeModels[k] = m;
            models.erase(models.begin() + i);
        }
        PlaySound(ESoundName::BubbleEffect03);
    }

    // Only the first parent's list is measured, and the upper end is excluded: 4 models give 0, 1
    // or 2, and a single model gives 0.
    virtual int GetRandomIteratorFromParent() {
        if (parents.empty()) return 0;
        int n = static_cast<int>(parents[0]->Models.size());
        // The last model is drawn only when it is the only one left.
        return engine::Random::Range(0, n - 1);
    }

    // Removes what it draws, so repeated calls on one list do not return the same entry again; an
    // empty list gives null.
    virtual T1* GetRandomModelFromList(std::vector<T1*>& list) {
        if (list.empty()) return nullptr;
        int i = engine::Random::Range(0, static_cast<int>(list.size()));
        T1* m = list[i];
        list.erase(list.begin() + i);
        return m;
    }

    virtual void InitParticles(T1* model) {
        if (!_particleForModel) return;
        const engine::Vec2 custom = this->CustomScaleParticle;
        engine::Vec3 scale = custom == engine::Vec2::Zero() ? model->GetTransform().LocalScale()
                                                            : engine::Vec3{custom.x, custom.y, 0};
        // The scale is set on the template before copying so that the copy starts with it; the
        // template keeps it until the next call.
        _particleForModel->GetTransform().SetLocalScale(scale);
        engine::Vec3 p = model->GetTransform().Position();
        engine::GameObject* copy = engine::GameObject::Instantiate(
            *_particleForModel, {p.x, p.y, _zPositionMultipleForParticle}, engine::Quat::Identity());
        // Activated here so that the template itself can stay inactive in the scene.
        copy->SetActive(true);
    }

    virtual void CallTutor() {
        RestartIdleCountdown([this] { ShowHint(); });
    }

    void ResetCurrentScore() { this->currentScore = 0; }

    void SetObject(T1* movementModel, engine::Vec3 target, bool ColliderEnabled, engine::GameObject* parent,
                   float zPosition) {
        engine::GameObject* o = movementModel->GetGameObject();
        // A null parent means going back to DefaultParent. The position is set after the change of
        // parent, so the object ends at the given point whichever parent it gets.
        o->SetParent(parent ? parent : movementModel->DefaultParent.Get(), true);
        // A placed piece loses its collider and so cannot be picked up again; a returned one keeps
        // it for the next try.
        if (movementModel->Collider) movementModel->Collider->SetEnabled(ColliderEnabled);
        o->GetTransform().SetPosition({target.x, target.y, zPosition});
    }

    // Bound to the win window's continue control: the level ends as won.
    void ClickContinueAfterShowWindow() { this->ReturnToMenu("win"); }

  protected:
    static constexpr float kWinWindowDelay = 2.0f;

    // A drag hint ends when an object is picked up or dropped.
    void StopCurrentHint() override { TutorSignals::OnStopOldTutor.Raise(); }

    using BaseController<T, T1>::PlaySound;
    using BaseController<T, T1>::TutorIdleTime;

    engine::GameObject* TutorTargetPlace(int parentNumber) const {
        return SlotAt(_targetPositions, parentNumber);
    }

    // While an object is held no countdown runs.
    void RestartIdleCountdown(std::function<void()> hint) {
        // The qualified name is needed because this overload hides the base one.
        BaseController<T, T1>::RestartIdleCountdown(std::move(hint), _isPick);
    }

    // The default hint: the first unplaced object of the set dragged to its slot.
    void ShowHint() {
        T1* t = GetTargetModelFromActiveModels();
        // Once the whole set is placed there is nothing to point at, and no signal is raised.
        if (!t) return;
        TutorSignals::OnChangeTarget.Raise(t->GetGameObject());
        TutorSignals::OnPlaySwipeTutor.Raise(TutorTargetPlace(t->Data.ParentNumber), false);
    }

    engine::Vec2 ShownScale(T1* m) const {
        return m->Data.CustomScale == engine::Vec2::Zero() ? _scaleFromObject : m->Data.CustomScale;
    }

    // An empty list gives null silently, as a game may have no such slots; a bad index into a
    // filled list is also logged, such as 3 with three slots.
    static engine::GameObject* SlotAt(const Slots& slots, int index) {
        if (index < 0 || index >= static_cast<int>(slots.size())) {
            if (!slots.empty())
                engine::Log::Error("[MovementModelController] no slot " + std::to_string(index));
            return nullptr;
        }
        return slots[index].Get();
    }
};
