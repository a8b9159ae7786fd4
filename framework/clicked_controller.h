#pragma once

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/input/collider2d.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tweens.h"
#include "framework/base_controller.h"
#include "framework/clicked_model.h"

// The tap game: the child taps objects instead of dragging them. The controller
// counts right answers and, at the win score, waits two seconds and then opens
// the win window, tells the characters and puts the hint away, all at once.
// Games derive from it and override the steps their rules change; the defaults
// here are a 5-second wait before the tap hint, the hint's end, placing the
// right-answer effect, and a turn-by-quarters puzzle (an object that comes
// upright counts as solved).
template <class T, class T1>
class ClickedController : public BaseController<T, T1> {
  public:
    using Model = T1;

    // The right-answer effect template (inactive); copies play where it is placed.
    engine::Ref<engine::GameObject> _particle;
    float _zPositionForParticle = -5;
    // Scale to which a solved turning object grows.
    engine::Vec2 CustomScale{1, 1};
    // The running wait before the tap hint.
    engine::TweenHandle _tweenWaitForLoadTutor;

    static constexpr float kHintWaitSeconds = 5.0f;
    static constexpr float kWinWindowDelay = 2.0f;
    static constexpr float kQuarterTurnSeconds = 0.5f;
    // A little longer than the turn, so that the object is still when it is judged.
    static constexpr float kTurnCheckSeconds = 0.55f;
    static constexpr float kSolvedEffectDelay = 0.3f;
    static constexpr float kSolvedGrowSeconds = 0.5f;
    // Solved objects' effects play this much nearer the viewer.
    static constexpr float kSolvedEffectLift = 10.0f;

    // The score starts again; the streaks and the hint wait carry on.
    void OnEnable() override {
        this->currentScore = 0;
        this->OnClick.Add(this, [this](T1* m) { ClickObject(m); });
    }

    // Running tweens are left alone: every one of them is guarded by what it drives.
    void OnDisable() override {
        this->LeaveGameScene();
        this->OnClick.Remove(this);
    }

    void Start() override { PlaySound(this->SoundNameForStart); }

    // Whether a tap on `model` now is a right answer (reported to scripts as
    // the model's goal; the game itself never asks).
    virtual bool TapIsRight(T1* model) const {
        (void)model;
        return false;
    }

    virtual void InitTargetForTutor(engine::GameObject* model) { TutorSignals::OnChangeTarget.Raise(model); }

    virtual void CheckScore() {
        if (this->currentScore == BaseController<T, T1>::WinScore) Win();
    }

    virtual void Win() {
        engine::Ref<ClickedController> self(this);
        engine::Tweens::Delay(kWinWindowDelay)->SetLink(this)->OnComplete([self] {
            if (!self) return;
            self->OpenWinWindow();
            CharacterSignals::OnWin.Raise();
            self->StopAllRoutines();
            self->HideTutorHand();
            self->StoreFirstPlay();
        });
    }

    virtual void ClickObject(T1* clickedModel) { (void)clickedModel; }

    // Turns the object clockwise by one quarter, or by one to three at random;
    // taps are not taken while it turns.
    virtual void Rotate90(T1* clickedModel, bool isRandom) {
        if (!clickedModel) return;
        SetCollider(clickedModel, false);
        const int quarters = isRandom ? engine::Random::Range(1, 4) : 1;
        engine::GameObject* o = clickedModel->GetGameObject();
        const engine::Quat to =
            o->GetTransform().Rotation() * engine::Quat::EulerZ(-90.0f * static_cast<float>(quarters));
        engine::Tweens::Rotate(o, to, kQuarterTurnSeconds);
        engine::Ref<ClickedController> self(this);
        engine::Ref<T1> model(clickedModel);
        engine::Tweens::Delay(kTurnCheckSeconds)->SetLink(this)->OnComplete([self, model] {
            if (!self || !model) return;
            SetCollider(model.Get(), true);
            self->CheckRotation(model.Get());
        });
    }

    // Names the object as the hint's target and (re)starts the wait before the hint.
    virtual void ShowObject(T1* clickedModel) {
        if (clickedModel) InitTargetForTutor(clickedModel->GetGameObject());
        if (_tweenWaitForLoadTutor.IsActive()) {
            _tweenWaitForLoadTutor.Restart();
            return;
        }
        _tweenWaitForLoadTutor = engine::Tweens::Delay(kHintWaitSeconds)->SetLink(this)->OnComplete([] {
            TutorSignals::OnShowPickTutor.Raise();
        });
    }

    virtual void HideObject(T1* clickedModel) {
        (void)clickedModel;
        TutorSignals::OnHidePickTutor.Raise();
    }

    virtual int GetRandomIterator() { return 0; }

    // Puts the effect template on the object (the caller copies it there). Its
    // scale is the object's own unless CustomScaleParticle says otherwise.
    virtual engine::GameObject* InitParticles(T1* model, float zPos) {
        (void)zPos;
        engine::GameObject* effect = _particle.Get();
        if (!effect || !model) {
            engine::Log::Error("[ClickedController.InitParticles] no effect template or object");
            return effect;
        }
        const engine::Vec2 custom = this->CustomScaleParticle;
        effect->GetTransform().SetLocalScale(custom == engine::Vec2::Zero()
                                                 ? model->GetTransform().LocalScale()
                                                 : engine::Vec3{custom.x, custom.y, 0});
        const engine::Vec3 p = model->GetTransform().Position();
        effect->GetTransform().SetPosition({p.x, p.y, _zPositionForParticle});
        return effect;
    }

    // An object that has come upright is solved: it takes no more taps, grows,
    // gets its effect and scores.
    void CheckRotation(T1* clickedModel) {
        if (!clickedModel || !IsUpright(clickedModel->GetTransform().Rotation())) return;
        SetCollider(clickedModel, false);
        engine::Ref<ClickedController> self(this);
        engine::Ref<T1> model(clickedModel);
        engine::Tweens::Delay(kSolvedEffectDelay)->SetLink(this)->OnComplete([self, model] {
            if (!self || !model) return;
            if (!self->_particle) {
                engine::Log::Error("[ClickedController.CheckRotation] no effect template");
                return;
            }
            const engine::Vec3 p = model->GetTransform().Position();
            engine::GameObject* copy = engine::GameObject::Instantiate(
                *self->_particle, {p.x, p.y, p.z - kSolvedEffectLift}, engine::Quat::Identity());
            copy->SetActive(true);
        });
        engine::Tweens::Scale(clickedModel->GetGameObject(), engine::Vec3{CustomScale.x, CustomScale.y, 0},
                              kSolvedGrowSeconds);
        this->currentScore += 1;
        CheckScore();
    }

    // Bound to the win window's continue control; the tap games report nothing here.
    void ClickContinueAfterShowWindow() { this->ReturnToMenu(nullptr); }

    // Rotations closer than this to none count as none.
    static bool IsUpright(engine::Quat rotation) {
        return std::fabs(engine::Quat::Dot(rotation, engine::Quat::Identity())) > 0.999999f;
    }

  protected:
    using BaseController<T, T1>::PlaySound;

    // A tap hint ends whenever the idle countdown starts again.
    void StopCurrentHint() override { TutorSignals::OnHidePickTutor.Raise(); }

    static void SetCollider(T1* model, bool enabled) {
        if (model && model->Collider) model->Collider->SetEnabled(enabled);
    }
};
