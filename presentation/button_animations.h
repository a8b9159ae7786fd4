#pragma once

#include "engine/core/component.h"
#include "shell/e_game_mode.h"

class LevelButton;

// Keeps one part of every level button moving so that the menu looks alive.
// Each animation is one or more chains of steps started together; the leading
// chain starts the whole animation again at its end, for as long as the menu
// lives (the tweens end with the button's destroyed parts).
class ButtonAnimations : public engine::Component {
public:
    void StartingAnimation(EGameMode mode, LevelButton* button);

    void PresentsAnimation(LevelButton* button);
    void FoodOneAnimation(LevelButton* button);
    void PartyAnimation(LevelButton* button);
    void SearchAnimation(LevelButton* button);
    void CookingAnimation(LevelButton* button);
    void SortingFoodAnimation(LevelButton* button);
    void SizesAnimation(LevelButton* button);
    void MemoryAnimation(LevelButton* button);

private:
    bool HasParts(LevelButton* button, size_t objects, size_t positions, const char* animation) const;
};
