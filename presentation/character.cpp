/*
 * Turns a press on a figure into one of the controller's signals, and picks the figure's skeleton
 * and voice. The flags in Data choose the signal, so the same component serves onlookers, cooking
 * figures and visitors.
 */
#include "presentation/character.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "presentation/character_controller.h"

void Character::OnEnable() {
    if (Data.NeedScale) GetTransform().SetLocalScale({Data.CustomScale, Data.CustomScale, Data.CustomScale});
}

void Character::OnPointerDown(const engine::PointerEvent&) {
    CharacterController* c = _controller.Get();
    if (!c) return;
    // The side flag is tested first: a cooking character placed as an onlooker reacts as an
    // onlooker.
    if (Data.IsOnSide)
        c->OnSidePickCharacter.Raise(this);
    else if (Data.IsCookingCharacter)
        c->OnPickCookingCharacter.Raise(this);
    else
        c->OnClickChar.Raise(this);
}

void Character::PickInMenu() {
    if (CharacterController* c = _controller.Get()) c->OnPickCharacter.Raise(this);
}

ESoundName Character::GetRandomSound() const {
    if (Data.SoundNames.empty()) return ESoundName::NONE;
    return Data
        .SoundNames[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(Data.SoundNames.size())))];
}

engine::SkeletonBehaviour* Character::Figure() const {
    if (engine::SkeletonAnimation* a = Animation.Get()) return a;
    return UiAnimation.Get();
}
