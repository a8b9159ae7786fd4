#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/tween/tween_handle.h"
#include "framework/bubble_controller.h"
#include "framework/character_signals.h"
#include "presentation/character.h"

namespace engine {
class GameObject;
}

// The scene's character manager. In a game scene it may stand two onlookers at
// the screen sides (they cheer when tapped) and, whenever the child has moved
// nothing for 10-14 s, lets one character jump or peek into view until it is
// tapped away. In the menu it makes the menu characters laugh when tapped; in a
// cooking scene it answers the cooking characters; for the Food game it tells
// which character a food was dropped on. Every tap is ignored while the
// play-time limit blocks the games. The games reach it through the static
// events of CharacterSignals (CharacterController::OnWin ...).
class CharacterController : public engine::Component, public CharacterSignals {
  public:
    static constexpr int kShowMinSeconds = 10;
    static constexpr int kShowMaxSeconds = 14;
    // In front of the scene and of everything waiting or placed in it, and
    // behind a thing the child holds (at -7): the visitor never hides what
    // is being dragged.
    static constexpr float kJumpInZ = -6;
    // The mother cow is taller than the others: at a side she stands lower.
    static constexpr float kMomCowSideDrop = 1.0f;
    static constexpr float kPigSideLift = 0.4f;
    static constexpr float kCookingBubbleScale = 1.5f;
    static constexpr float kCookingPickRest = 1.0f;

    // Scene data.
    std::vector<engine::Ref<Character>> _chars;
    std::array<float, 2> CustomRangeForPositions{0, 0};
    bool _isMainMenu = false;
    engine::Ref<BubbleController> _bubbleController;
    bool _needSideCharacter = false;
    bool _isCooking = false;
    std::array<engine::Ref<engine::GameObject>, 2> _forSideCharacterPoints;
    std::vector<engine::Ref<Character>> _foodCharacters;
    engine::Vec2 _bounds{1, 1};

    // Set at start: [0] left, [1] right.
    std::vector<engine::Ref<Character>> _sideChars;
    engine::Ref<Character> _activeCharacter;

    // Raised by the characters' taps.
    engine::Event<Character*> OnClickChar;
    engine::Event<Character*> OnPickCharacter;
    engine::Event<Character*> OnSidePickCharacter;
    engine::Event<Character*> OnPickCookingCharacter;

    void OnEnable() override;
    void OnDisable() override;

    // The first food character (in _foodCharacters order) whose position lies
    // within _bounds of the dropped object's, both limits included; null if none.
    Character* GetCharacterNearDropObject(engine::GameObject* dropObject) const;

    void HideChar(Character* character);
    void PickSideCharacter(Character* character);
    void PickOnMenuCharacter(Character* character);
    void PickCookingCharacter(Character* character);
    void PlayReactForSideCharacters(bool value);
    void PlayGoodAnimations();
    void PlayNegativeAnimations();
    void TimerForShowCharacter();
    void ShowJumpChar();
    void InitializeCharacterOnSides();
    // Stands a character at a side (0 left, 1 right) as the start does.
    void PlaceAtSide(Character* character, int side);
    void DisablingPick() { _canPick = false; }
    void Win() { _isWin = true; }

    bool CanPick() const { return _canPick; }
    bool IsWin() const { return _isWin; }
    int ShowTime() const { return _showTime; }
    bool IsWaitingToShow() const { return _awaiter.IsActive(); }

    // Why a roster cannot stand in a scene, or empty when it can: with side
    // characters there must be at least two, no DadBull or MomCow last, no
    // DadBull first once the left one is taken out (so no DadBull second), and
    // a Bear, Cow2, MomCow or Dog left to jump in besides the two at the sides.
    static std::string RosterFault(const std::vector<ECharacterType>& roster, bool sideCharacters);

  private:
    void PlayOnceThenIdle(Character* character, const std::string& once);
    void PlayJoy(Character* character, int times);
    Character* DrawJumpCharacter() const;

    bool _canPick = true;
    bool _isWin = false;
    int _showTime = 0;
    engine::TweenHandle _awaiter;
};
