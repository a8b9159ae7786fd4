#pragma once

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "analytics/game/analityc_controller.h"
#include "engine/audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/tween/tweens.h"
#include "framework/animations.h"
#include "framework/base_controller.h"
#include "framework/character_signals.h"
#include "framework/movement_model.h"
#include "framework/randomizer.h"
#include "framework/tutor_signals.h"
#include "shell/audio_controller.h"
#include "shell/e_game_mode.h"
#include "shell/game_scene_controller.h"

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

    EGameMode Mode = EGameMode::Menu;
    ESoundName SoundNameForStart = ESoundName::NONE;
    int currentScore = 0;
    std::vector<engine::GameObject*> _startPositions;
    std::vector<engine::GameObject*> _targetPositions;
    std::vector<Parent*> parents;
    // The scene's tutorial controller (a component that is a TutorSignals).
    engine::Ref<engine::Component> _tutorController;
    std::vector<T1*> _activeModels;
    engine::GameObject* WinWindow = nullptr;
    engine::GameObject* BackButton = nullptr;
    engine::GameObject* _particleForModel = nullptr;
    engine::Vec2 CustomScaleParticle;
    float _zPositionMultipleForParticle = -5;
    engine::Vec2 _bounds{1, 1};
    engine::Vec2 _scaleFromObject{1, 1};
    int _countCorrectMove = 0;
    int _countIncorrectMove = 0;
    bool _isPick = false;

    engine::Vec2 Bounds() const { return _bounds; }
    engine::Vec2 ScaleFromObject() const { return _scaleFromObject; }
    const std::vector<engine::GameObject*>& TargetPositions() const { return _targetPositions; }
    const std::vector<engine::GameObject*>& StartPositions() const { return _startPositions; }

    void Awake() override { BaseController<T, T1>::WinScore = this->WinScoreFromGame; }

    void OnEnable() override {
        _activeModels.assign(parents.size(), nullptr);
        ResetCurrentScore();
        InitParents();
        this->OnDrop.Add(this, [this](T1* m) { DropObject(m); });
        this->OnClick.Add(this, [this](T1* m) { ClickObject(m); });
    }

    void OnDisable() override {
        this->OnDrop.Remove(this);
        this->OnClick.Remove(this);
        GameSceneController::GameIsPlaying = true;
        if (engine::Runtime::HasCurrent()) {
            engine::AudioManager::Instance().StopMixer();
            engine::Tweens::KillAll();
        }
    }

    virtual void InitParents() {}

    void Start() override {
        Randomizer<T, T1>::Shuffle(parents, _startPositions);
        if (AudioController* audio = AudioController::Instance()) audio->PlaySound(SoundNameForStart);
        ShowObj();
        this->StopAllRoutines();
        this->StartRoutine(this->Timer(TutorIdleTime(), [this] { ShowHint(); }));
    }

    virtual void CheckScore() {
        if (currentScore == BaseController<T, T1>::WinScore) {
            Win();
        } else if (currentScore % 3 == 0) {
            Randomizer<T, T1>::Shuffle(parents, _startPositions);
            ShowObj();
        }
    }

    virtual void Win() {
        if (!WinWindow) return;
        this->StopAllRoutines();
        if (auto* tutor = _tutorController.Get()) tutor->GetGameObject()->SetActive(false);
        CharacterSignals::OnWin.Raise();
        if (engine::Prefs::GetInt("FirstPlay", 0) == 0) engine::Prefs::SetInt("FirstPlay", 1);
        engine::Ref<engine::GameObject> window(WinWindow), back(BackButton);
        engine::Tweens::Delay(2.0f)->OnComplete([window, back] {
            if (window) window->SetActive(true);
            if (back) back->SetActive(false);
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
        if (std::fabs(p.x - target.x) <= _bounds.x && std::fabs(p.y - target.y) <= _bounds.y) {
            currentScore += 1;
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
            CountRightMove();
            PlaySound(ESoundName::CollectItem03);
            model->Data.IsSet = true;
        } else {
            Animations::FalsePosition(model->GetGameObject());
            CountWrongMove();
            PlaySound(ESoundName::Fail);
        }
    }

    virtual engine::Vec3 GetTargetPosition(T1* model) {
        engine::GameObject* slot = SlotAt(_targetPositions, model->Data.ParentNumber);
        return slot ? slot->GetTransform().Position() : model->GetTransform().Position();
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

    virtual int GetRandomIteratorFromParent() {
        if (parents.empty()) return 0;
        int n = static_cast<int>(parents[0]->Models.size());
        // The last model is drawn only when it is the only one left.
        return engine::Random::Range(0, n - 1);
    }

    virtual T1* GetRandomModelFromList(std::vector<T1*>& list) {
        if (list.empty()) return nullptr;
        int i = engine::Random::Range(0, static_cast<int>(list.size()));
        T1* m = list[i];
        list.erase(list.begin() + i);
        return m;
    }

    virtual void InitParticles(T1* model) {
        if (!_particleForModel) return;
        engine::Vec3 scale = CustomScaleParticle == engine::Vec2::Zero()
                                 ? model->GetTransform().LocalScale()
                                 : engine::Vec3{CustomScaleParticle.x, CustomScaleParticle.y, 0};
        _particleForModel->GetTransform().SetLocalScale(scale);
        engine::Vec3 p = model->GetTransform().Position();
        engine::GameObject* copy = engine::GameObject::Instantiate(
            *_particleForModel, {p.x, p.y, _zPositionMultipleForParticle}, engine::Quat::Identity());
        copy->SetActive(true);
    }

    virtual void CallTutor() {
        RestartIdleCountdown([this] { ShowHint(); });
    }

    void ResetCurrentScore() { currentScore = 0; }

    void SetObject(T1* movementModel, engine::Vec3 target, bool ColliderEnabled, engine::GameObject* parent,
                   float zPosition) {
        engine::GameObject* o = movementModel->GetGameObject();
        o->SetParent(parent ? parent : movementModel->DefaultParent, true);
        if (movementModel->Collider) movementModel->Collider->SetEnabled(ColliderEnabled);
        o->GetTransform().SetPosition({target.x, target.y, zPosition});
    }

    void ClickContinueAfterShowWindow() {
        engine::Tweens::KillAll();
        if (AnalitycController* analytics = AnalitycController::Instance())
            analytics->LevelEnd(ToString(Mode), "free", "win");
        engine::Log::Info("win");
        engine::SceneManager::LoadScene(0);
    }

protected:
    float TutorIdleTime() const {
        auto* tutor = dynamic_cast<TutorSignals*>(_tutorController.Get());
        return tutor ? tutor->TimeDurationForTutor : 5.0f;
    }

    engine::GameObject* TutorTargetPlace(int parentNumber) const { return SlotAt(_targetPositions, parentNumber); }

    // The idle countdown starts again: the hint and the jumping character wait
    // anew, and while an object is held no countdown runs.
    void RestartIdleCountdown(std::function<void()> hint) {
        TutorSignals::OnStopOldTutor.Raise();
        CharacterSignals::OnCallCharacter.Raise();
        this->StopAllRoutines();
        if (!_isPick) this->StartRoutine(this->Timer(TutorIdleTime(), std::move(hint)));
    }

    // The default hint: the first unplaced object of the set dragged to its slot.
    void ShowHint() {
        T1* t = GetTargetModelFromActiveModels();
        if (!t) return;
        TutorSignals::OnChangeTarget.Raise(t->GetGameObject());
        TutorSignals::OnPlaySwipeTutor.Raise(TutorTargetPlace(t->Data.ParentNumber), false);
    }

    engine::Vec2 ShownScale(T1* m) const {
        return m->Data.CustomScale == engine::Vec2::Zero() ? _scaleFromObject : m->Data.CustomScale;
    }

    void CountRightMove() {
        _countCorrectMove += 1;
        _countIncorrectMove = 0;
        if (_countCorrectMove == 3 && currentScore != this->WinScoreFromGame) {
            PlaySound(static_cast<ESoundName>(engine::Random::Range(static_cast<int>(ESoundName::CorrectMove1),
                                                                    static_cast<int>(ESoundName::CorrectMove7))));
            _countCorrectMove = 0;
        }
    }

    void CountWrongMove() {
        _countCorrectMove = 0;
        _countIncorrectMove += 1;
        if (_countIncorrectMove == 2) {
            PlaySound(static_cast<ESoundName>(engine::Random::Range(static_cast<int>(ESoundName::WrongMove1),
                                                                    static_cast<int>(ESoundName::WrongMove5))));
            _countIncorrectMove = 0;
        }
    }

    static void PlaySound(ESoundName sound) {
        if (AudioController* audio = AudioController::Instance()) audio->PlaySound(sound);
    }

    static engine::GameObject* SlotAt(const std::vector<engine::GameObject*>& slots, int index) {
        if (index < 0 || index >= static_cast<int>(slots.size())) {
            if (!slots.empty()) engine::Log::Error("[MovementModelController] no slot " + std::to_string(index));
            return nullptr;
        }
        return slots[index];
    }
};
