/*
 * Plays the Search game as a chain of questions. OnEnable hides the toys and places the asker,
 * then Start asks for the first toy. ShowRandomItem takes a toy out of _models and ShowObject
 * marks it with isCorrectItem, the flag by which taps are judged and hints are allowed. A right
 * tap runs through HideObject, which clears the flag, to CheckScore, which either wins or
 * schedules the next question.
 */
#include "games/search/search_controller.h"

#include "engine/core/game_object.h"
#include "engine/input/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "framework/randomizer.h"

using engine::GameObject;
using engine::Tweens;
using engine::Vec3;

void SearchController::OnEnable() {
    ClickedController::OnEnable();
    HideItems();
    PlaceCharacter();
}

void SearchController::HideItems() {
    const int n = static_cast<int>(_models.size());
    if (n == 0) return;
    const int v = static_cast<int>(_models[0]->PlaceVariants.size());
    // The spot count of the first toy stands in for all of them here; the loop below corrects the
    // numbers that do not fit.
    _rndItrsForModelsVariants = Randomizer<SearchController, SearchModel>::InitIteratorsForPlace(n, v);
    for (int i = 0; i < n; ++i) {
        SearchModel* item = _models[i];
        const int own = static_cast<int>(item->PlaceVariants.size());
        if (own == 0) continue;
        // A toy with fewer spots than the first draws again among its own.
        int& k = _rndItrsForModelsVariants[i];
        // If the first toy has four spots and this one has two, a drawn 3 is out of range and is
        // replaced by 0 or 1. As k is a reference, the stored number changes too.
        if (k >= own) k = engine::Random::Range(0, own);
        if (GameObject* spot = item->PlaceVariants[k].Get())
            item->GetTransform().SetPosition(spot->GetTransform().Position());
    }
}

void SearchController::PlaceCharacter() {
    GameObject* anchor = _parentForCharacter.Get();
    // Both entries must exist because the draw below picks index 0 or 1. On failure
    // _currentCharacter stays null, but questions go on, since the bubble does not depend on the
    // asker.
    if (_characters.size() < 2 || !anchor) {
        engine::Log::Error("[SearchController] the scene needs two asking characters and their anchor");
        return;
    }
    const int c = engine::Random::Range(0, 2);
    _currentCharacter = _characters[c];
    GameObject* figure = _currentCharacter->GetGameObject();
    figure->SetActive(true);
    figure->SetParent(anchor, true);
    engine::Transform& at = anchor->GetTransform();
    figure->GetTransform().SetPosition(at.Position());
    // Mirrored, so that the character looks into the picture.
    Vec3 scale = at.LocalScale();
    // The flip sits on the anchor, so it mirrors the figure parented to it and also reverses the x
    // of local offsets.
    at.SetLocalScale({-scale.x, scale.y, scale.z});
    Vec3 bubbleShift;
    if (c == 1) {
        // In a mirrored anchor of scale 1, the local x of -4.55 lands 4.55 units to the right of
        // the anchor.
        figure->GetTransform().SetLocalPosition(kSecondAskerLocalPosition);
        figure->GetTransform().SetLocalEulerZ(kSecondAskerTurn);
        bubbleShift = kSecondAskerBubbleShift;
    } else {
        at.SetPosition(at.Position() + kFirstAskerAnchorLift);
        bubbleShift = kFirstAskerBubbleShift;
    }
    if (_bubbleController) {
        engine::Transform& bubbles = _bubbleController->GetTransform();
        bubbles.SetPosition(bubbles.Position() + bubbleShift);
    }
    _currentCharacter->PlayIdle();
}

void SearchController::Start() {
    ClickedController::Start();
    ShowRandomItem();
    CallTutor();
}

void SearchController::ShowRandomItem() {
    // The scene holds at least as many toys as the win score.
    if (_models.empty()) {
        engine::Log::Error("[SearchController] no toy left to ask for");
        return;
    }
    const int k = engine::Random::Range(0, static_cast<int>(_models.size()));
    SearchModel* item = _models[k];
    // Removed as soon as it is chosen, so no toy is asked for twice.
    _models.erase(_models.begin() + k);
    ShowObject(item);
}

void SearchController::ShowObject(SearchModel* clickedModel) {
    _currentCorrectModel = clickedModel;
    clickedModel->isCorrectItem = true;
    if (BubbleController* bubble = _bubbleController.Get()) {
        bubble->SetScaleForBubblesSprite(kBubble, clickedModel->CustomScale.x);
        bubble->SetSprite(kBubble, clickedModel->CurrentSprite.Get());
        bubble->ShowBubble(kBubble, kBubbleScaleArgument);
    }
    // Runs after isCorrectItem is set, because ShowHint would otherwise put the hint off again.
    // The flag is cleared before the call for the same reason: ShowHint may set it anew.
    if (_hintWaitsForQuestion) {
        _hintWaitsForQuestion = false;
        ShowHint();
    }
}

void SearchController::ClickObject(SearchModel* clickedModel) {
    if (!clickedModel) return;
    if (!clickedModel->isCorrectItem) {
        CountWrongMove();
        PlaySound(ESoundName::Fail);
        return;
    }
    // Switched off first, so a second tap during the one-second shrink cannot score again.
    SetCollider(clickedModel, false);
    if (GameObject* effect = InitParticles(clickedModel, _zPositionForParticle)) {
        const engine::Transform& at = effect->GetTransform();
        GameObject::Instantiate(*effect, at.Position(), at.Rotation(), effect->Parent())->SetActive(true);
    }
    CountRightMove();
    PlaySound(ESoundName::CollectItem03);
    HideObject(clickedModel);
    currentScore += 1;
    CheckScore();
}

void SearchController::HideObject(SearchModel* clickedModel) {
    TutorSignals::OnHidePickTutor.Raise();
    GameObject* o = clickedModel->GetGameObject();
    engine::Ref<GameObject> item(o);
    Tweens::Value(1, 0, kVanishSeconds, [item](float v) {
        if (item) item->GetTransform().SetLocalScale({v, v, v});
    })->SetLink(o);
    // Back to upright on the way; an upright toy does not turn.
    Tweens::RotateZ(o, 360, kVanishSeconds, engine::RotateMode::Fast);
    // Cleared at once and not when the shrinking ends, so a hint that comes due meanwhile does not
    // go to this toy.
    clickedModel->isCorrectItem = false;
    if (BubbleController* bubble = _bubbleController.Get()) bubble->HideBubble(kBubble, kBubbleScaleArgument);
}

void SearchController::CheckScore() {
    if (currentScore != WinScore) {
        // The wait is 0.5 seconds and the shrink takes 1, so the next question comes while the
        // found toy is still vanishing.
        Tweens::Delay(kNextQuestionDelay)->SetLink(this)->OnComplete([this] { ShowRandomItem(); });
        return;
    }
    Win();
    CharacterSignals::OnDisablePick.Raise();
}

void SearchController::CallTutor() {
    RestartIdleCountdown([this] { ShowHint(); });
}

void SearchController::ShowHint() {
    // A found toy must not pulse back into view.
    if (!_currentCorrectModel || !_currentCorrectModel->isCorrectItem) {
        // ShowObject delivers the postponed hint with the next question; after the winning toy no
        // question follows, so it stays pending.
        _hintWaitsForQuestion = true;
        return;
    }
    InitTargetForTutor(_currentCorrectModel->GetGameObject());
    TutorSignals::OnShowPickTutor.Raise();
}
