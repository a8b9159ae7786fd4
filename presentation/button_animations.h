#pragma once

#include "framework/level_button_parts.h"

// Keeps one part of every level button moving so that the menu looks alive.
// Each animation is one or more chains of steps started together; the leading
// chain starts the whole animation again at its end, for as long as the menu
// lives (the tweens end with the button's destroyed parts).
class ButtonAnimations : public LevelButtonAnimator {
  public:
    void StartingAnimation(EGameMode mode, LevelButtonParts* button) override;

    void PresentsAnimation(LevelButtonParts* button);
    void FoodOneAnimation(LevelButtonParts* button);
    void PartyAnimation(LevelButtonParts* button);
    void SearchAnimation(LevelButtonParts* button);
    void CookingAnimation(LevelButtonParts* button);
    void SortingFoodAnimation(LevelButtonParts* button);
    void SizesAnimation(LevelButtonParts* button);
    void MemoryAnimation(LevelButtonParts* button);

  private:
    bool HasParts(LevelButtonParts* button, size_t objects, size_t positions, const char* animation) const;
};
