/*
 * Runs the Memory game as a loop of steps. InitStep draws a set and picks one object; ShowObject
 * plays that object's exit, has LayOutChoices set out the answers, and only then opens _canClick.
 * A tapped choice records itself in its MemoryModel and, if right, raises that model's click
 * event. ClickObject then closes _canClick, sends the choice back and adds the score after a
 * delay, and CheckScore starts the next step or ends the game.
 */
#include "games/memory/memory_controller.h"

#include "engine/core/game_object.h"
#include "engine/input/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "framework/animations.h"

using engine::GameObject;
using engine::Ref;
using engine::Tweens;

void MemoryModel::Click() {
    if (controller) controller->OnClick.Raise(this);
}

void SubMemoryModel::OnPointerDown(const engine::PointerEvent&) {
    MemoryModel* parent = ParentModel.Get();
    if (GameServices::GameIsBlocked() || !parent) return;
    // Both fields are written before Click raises the event, because ClickObject reads them to
    // learn which choice was tapped and whether it was right.
    parent->ClickedModel = this;
    parent->isCorrect = isTrue;
    if (isTrue) {
        parent->Click();
        return;
    }
    // Every wrong tap is answered, without counting: the shake, a voice, the buzz.
    Animations::FalsePosition(GetGameObject());
    GameServices::PlaySound(static_cast<ESoundName>(engine::Random::Range(
        static_cast<int>(ESoundName::WrongMove1), static_cast<int>(ESoundName::WrongMove5))));
    GameServices::PlaySound(ESoundName::Error);
}

engine::AutomationGoal SubMemoryModel::Goal() const {
    const MemoryModel* parent = ParentModel.Get();
    const MemoryController* game = parent ? parent->controller.Get() : nullptr;
    return engine::AutomationGoal::Tap(game && game->ChoiceIsRight(this));
}

void MemoryController::Start() {
    ClickedController::Start();
    InitStep();
}

void MemoryController::InitStep() {
    _canClick = false;
    // The scene holds at least as many sets as the win score, each with an object.
    if (_parentses.empty()) {
        engine::Log::Error("[MemoryController] no set left to play");
        return;
    }
    const int index = engine::Random::Range(0, static_cast<int>(_parentses.size()));
    _curParent = _parentses[index];
    _parentses.erase(_parentses.begin() + index);
    std::vector<MemoryModel*>& models = _curParent->Models;
    if (models.empty()) {
        engine::Log::Error("[MemoryController] set " + _curParent->GetGameObject()->Name() + " is empty");
        return;
    }
    const int k = engine::Random::Range(0, static_cast<int>(models.size()));
    for (int i = 0; i < static_cast<int>(models.size()); ++i) {
        MemoryModel* m = models[i];
        // Set here but not cleared: a set is drawn only once and its objects start out false, so
        // just the picked one is marked.
        if (i == k) m->isCorrect = true;
        SetCollider(m, false);
        ShowObject(m);
    }
}

void MemoryController::ShowObject(MemoryModel* clickedModel) {
    if (!clickedModel || !clickedModel->CurrentSprite) return;
    GameObject* o = clickedModel->GetGameObject();
    auto chain = Tweens::NewSequence()
                     ->Append(Tweens::Fade(clickedModel->CurrentSprite.Get(), 1, kFadeInSeconds))
                     ->AppendCallback([] { PlaySound(ESoundName::BubbleEffect03); })
                     ->AppendInterval(kLookSeconds)
                     ->SetLink(this);
    // The mark is read now, while the chain is built, so later taps that rewrite it cannot change
    // the chain. The other objects stop here and stay in view.
    if (!clickedModel->isCorrect) return;
    // The moves are chained in place, each from where the previous one ended.
    float y = o->GetTransform().Position().y;
    // Starting from y = 0 the object goes to 3, 0, 5, 0 and 14, and the descent below ends at 7.5.
    // The sum is kept by hand because the object has not moved yet while the chain is being built.
    for (const Hop& hop : kHops) {
        if (hop.sound != ESoundName::NONE) chain->AppendCallback([s = hop.sound] { PlaySound(s); });
        y += hop.dy;
        chain->Append(Tweens::MoveY(o, y, hop.seconds));
    }
    Ref<MemoryModel> model(clickedModel);
    chain->AppendCallback([this, model] {
        if (model) LayOutChoices(model.Get());
    });
    chain->Append(Tweens::MoveY(o, y + kDescentY, kDescentSeconds));
    // The choices can be touched as soon as they are laid out, half a second before this; a right
    // tap in between is dropped by ClickObject.
    chain->AppendCallback([this] {
        CallTutor();
        _canClick = true;
    });
}

void MemoryController::LayOutChoices(MemoryModel* model) {
    std::vector<SubMemoryModel*>& choices = model->SubMemoryModels;
    const int n = static_cast<int>(choices.size());
    for (int j = 0; j < n; ++j) {
        SubMemoryModel* choice = choices[j];
        if (!choice) continue;
        // With three choices, NumberInParent 1 and r = 2, choice 1 takes the picture and swaps
        // places with choice 2; r = 1 leaves it where it is. The number must lie from 0 to n - 1,
        // or no choice is marked true and the object keeps its picture.
        if (j == model->NumberInParent) {
            // The right choice may trade places with any choice, itself included.
            const int r = engine::Random::Range(0, n);
            model->CurrentSprite->SetEnabled(false);
            if (choice->Sprite) choice->Sprite->Sprite = model->CurrentSprite->Sprite;
            choice->isTrue = true;
            if (SubMemoryModel* other = choices[r]) {
                engine::Transform& a = choice->GetTransform();
                engine::Transform& b = other->GetTransform();
                const engine::Vec3 p = a.Position();
                a.SetPosition(b.Position());
                b.SetPosition(p);
            }
            InitTargetForTutor(choice->GetGameObject());
        }
        choice->GetGameObject()->SetActive(true);
        if (choice->Collider) choice->Collider->SetEnabled(true);
    }
}

void MemoryController::ClickObject(MemoryModel* clickedModel) {
    // Taps before the question is fully asked, or after it was answered, do not count.
    if (!_canClick || !clickedModel) return;
    CallTutor();
    if (!clickedModel->isCorrect) return;
    // Closed at once, so that a second tap during the score delay cannot count again.
    _canClick = false;
    SubMemoryModel* right = clickedModel->ClickedModel;
    for (SubMemoryModel* choice : clickedModel->SubMemoryModels) {
        if (!choice) continue;
        if (choice->Collider) choice->Collider->SetEnabled(false);
        if (choice == right || !choice->Sprite) continue;
        Ref<GameObject> gone(choice->GetGameObject());
        Tweens::Fade(choice->Sprite.Get(), 0, kChoiceFadeSeconds)->OnComplete([gone] {
            if (gone) gone->SetActive(false);
        });
    }
    CountRightMove();
    PlaySound(ESoundName::CollectItem03);
    // The one effect object is only moved; a copy of it is switched on for each right answer. This
    // comes before FlyBack, so the copy stands where the choice was tapped.
    if (GameObject* effect = InitParticles(clickedModel, _zPositionForParticle)) {
        const engine::Transform& at = effect->GetTransform();
        GameObject::Instantiate(*effect, at.Position(), at.Rotation(), effect->Parent())->SetActive(true);
    }
    if (right) FlyBack(clickedModel, right);
    Tweens::Delay(kScoreDelay)->SetLink(this)->OnComplete([this] {
        currentScore += 1;
        CheckScore();
    });
}

// Flight and fade take 0.5 + 0.5 = 1 second, less than the 1.5 of kScoreDelay, so the old set has
// faded before InitStep shows the next one. Keep that margin when changing the timings.
void MemoryController::FlyBack(MemoryModel* model, SubMemoryModel* right) {
    Ref<SubMemoryModel> choice(right);
    Ref<MemoryParents> set(_curParent);
    Tweens::Move(right->GetGameObject(), model->StartPosition, kFlyBackSeconds)->OnComplete([choice, set] {
        if (choice && choice->Sprite) Tweens::Fade(choice->Sprite.Get(), 0, kSetFadeSeconds);
        if (!set) return;
        for (MemoryModel* m : set->Models)
            if (m && m->CurrentSprite && m->CurrentSprite->Alpha() != 0)
                Tweens::Fade(m->CurrentSprite.Get(), 0, kSetFadeSeconds);
    });
}

engine::GameObject* MemoryController::InitParticles(MemoryModel* model, float zPos) {
    GameObject* effect = _particle.Get();
    SubMemoryModel* choice = model ? model->ClickedModel : nullptr;
    if (!effect || !choice) return nullptr;
    const engine::Transform& at = choice->GetTransform();
    effect->GetTransform().SetLocalScale(at.LocalScale());
    effect->GetTransform().SetPosition({at.Position().x, at.Position().y, zPos});
    return effect;
}

void MemoryController::CheckScore() {
    if (currentScore != WinScore) {
        InitStep();
        return;
    }
    Win();
    CharacterSignals::OnDisablePick.Raise();
}

void MemoryController::CallTutor() {
    // A fixed wait here, whatever the scene's tutorial controller says.
    StopAllRoutines();
    StopCurrentHint();
    CharacterSignals::OnCallCharacter.Raise();
    // A right tap restarts this wait too. The score delay and the next chain take about 1.5 + 0.75
    // + 1 + 2.1 + 0.5 = 5.85 seconds until CallTutor runs again, just under the 6 here; longer
    // timings would let the hint come before the question.
    StartRoutine(Timer(kHintSeconds, [] { TutorSignals::OnShowPickTutor.Raise(); }));
}
