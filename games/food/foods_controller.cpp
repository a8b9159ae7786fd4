#include "games/food/foods_controller.h"

#include "engine/render/sprite_renderer.h"

namespace {

constexpr std::array<ESoundName, 4> kEatingSounds = {ESoundName::Eat1, ESoundName::Eat2, ESoundName::Eat3,
                                                     ESoundName::Eat4};

// The guest's pending steps of an earlier reaction must not cut into the one
// starting now (a fast child feeds the same guest again while it still chews).
void StartReaction(engine::SkeletonAnimation* guest) {
    engine::Tweens::Kill(guest);
}

}  // namespace

void FoodsController::OnEnable() {
    MovementModelController::OnEnable();
    FillEatingSounds();
}

void FoodsController::Start() {
    // Each guest's foods get a place of their own on the blanket: a shuffle
    // that may put two containers on one place would hide a food under another.
    std::vector<int> order = Randomizer<FoodsController, FoodsModel>::InitUniqueIterators(
        static_cast<int>(std::min(parents.size(), _startPositions.size())));
    for (size_t k = 0; k < order.size(); ++k)
        if (parents[k] && _startPositions[static_cast<size_t>(order[k])])
            parents[k]->GetTransform().SetPosition(
                _startPositions[static_cast<size_t>(order[k])]->GetTransform().Position());
    PlaySound(SoundNameForStart);
    ShowObj();
    StopAllRoutines();
    StartRoutine(Timer(TutorIdleTime(), [this] { ShowHint(); }));
}

void FoodsController::FillEatingSounds() {
    _numsSounds.assign(kEatingSounds.begin(), kEatingSounds.end());
}

ESoundName FoodsController::DrawEatingSound() {
    if (_numsSounds.empty()) FillEatingSounds();
    const int k = engine::Random::Range(0, static_cast<int>(_numsSounds.size()));
    ESoundName sound = _numsSounds[static_cast<size_t>(k)];
    _numsSounds.erase(_numsSounds.begin() + k);
    return sound;
}

void FoodsController::ShowObj() {
    if (parents.empty()) return;
    // The last food of the lists comes only when it is the only one left.
    const int i = GetRandomIteratorFromParent();
    for (size_t k = 0; k < parents.size(); ++k) {
        auto& foods = parents[k]->Models;
        if (i < 0 || i >= static_cast<int>(foods.size())) {
            engine::Log::Error("[FoodsController.ShowObj] no food left in " +
                               parents[k]->GetGameObject()->Path());
            return;
        }
        FoodsModel* f = foods[static_cast<size_t>(i)];
        if (BubbleController* bubbles = _bubbleController.Get()) {
            bubbles->SetSprite(f->Data.ParentNumber, f->CurrentSprite.Get());
            bubbles->ShowBubble(f->Data.ParentNumber, 1);
        }
        engine::Tweens::Scale(f->GetGameObject(), engine::Vec3{_scaleFromObject.x, _scaleFromObject.y, 0},
                              kShowDuration);
        _activeModels[k] = f;
        foods.erase(foods.begin() + i);
    }
    PlaySound(ESoundName::BubbleEffect03);
}

void FoodsController::DropObject(FoodsModel* food) {
    CharacterController* characters = _characterController.Get();
    _currentPlaceCharacter =
        characters ? characters->GetCharacterNearDropObject(food->GetGameObject()) : nullptr;
    MovementModelController::DropObject(food);
}

engine::Vec3 FoodsController::GetStartPosition(FoodsModel* model) {
    // Back to where it popped up: its guest's container stands on one of the
    // start places, not necessarily the one numbered like the guest.
    if (engine::GameObject* home = model->DefaultParent.Get()) return home->GetTransform().Position();
    return MovementModelController::GetStartPosition(model);
}

void FoodsController::AdditionalLogic(FoodsModel* food, bool isTruePos) {
    if (isTruePos) {
        Animations::TruePosition(food->GetGameObject());
        CountRightMove();
        PlaySound(ESoundName::CollectItem03);
        if (_particleForModel) InitParticles(food);
        food->Data.IsSet = true;
        HideFood(food);
        return;
    }
    Animations::FalsePosition(food->GetGameObject());
    CountWrongMove();
    PlaySound(ESoundName::Fail);
    Character* near = _currentPlaceCharacter.Get();
    engine::SkeletonAnimation* guest = near ? near->Animation.Get() : nullptr;
    if (!guest) return;
    StartReaction(guest);
    guest->SetAnimation(0, "No", false);
    // The guest that shook its head goes back to rest, whichever drop comes next.
    engine::Ref<engine::SkeletonAnimation> who(guest);
    engine::Ref<FoodsController> self(this);
    engine::Tweens::Delay(guest->CurrentDuration())
        ->OnComplete([who, self] {
            if (who) who->SetAnimation(0, "Idle", true);
            if (self && self->_currentPlaceCharacter && self->_currentPlaceCharacter->Animation == who.Get())
                self->_currentPlaceCharacter.Reset();
        })
        ->SetLink(guest);
}

void FoodsController::HideFood(FoodsModel* food) {
    if (BubbleController* bubbles = _bubbleController.Get()) bubbles->HideBubble(food->Data.ParentNumber, 1);
    const ESoundName sound = DrawEatingSound();
    if (engine::SkeletonAnimation* guest = food->Character.Get()) {
        StartReaction(guest);
        guest->SetAnimation(0, "Happy", false);
        engine::Ref<engine::SkeletonAnimation> who(guest);
        engine::Tweens::Delay(guest->CurrentDuration())
            ->OnComplete([who] {
                if (!who) return;
                who->SetAnimation(0, "Eat", false);
                engine::Tweens::Delay(kEatBeforeIdle)
                    ->OnComplete([who] {
                        if (who) who->SetAnimation(0, "Idle", true);
                    })
                    ->SetLink(who.Get());
            })
            ->SetLink(guest);
    }
    PlaySound(sound);
    engine::Ref<engine::GameObject> eaten(food->GetGameObject());
    engine::Tweens::Scale(food->GetGameObject(), 0.0f, kShrinkDuration)->OnComplete([eaten] {
        if (eaten) eaten->SetActive(false);
    });
}

void FoodsController::CheckScore() {
    if (currentScore == WinScore) {
        Win();
        CharacterController::OnDisablePick.Raise();
    } else if (currentScore % kSetSize == 0) {
        engine::Ref<FoodsController> self(this);
        engine::Tweens::Delay(kNextSetDelay)->OnComplete([self] {
            if (self) self->ShowObj();
        });
    }
}
