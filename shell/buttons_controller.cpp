/*
 * Listens to its own pick event while enabled and passes the mode to the scene registry; enabling
 * also gives the menu toggles their roles.
 */
#include "shell/buttons_controller.h"

#include "shell/e_ui_button_type.h"
#include "shell/game_scene_controller.h"
#include "shell/ui_button.h"

void ButtonsController::OnEnable() {
    OnPickLevelButton.Add(this, [this](EGameMode mode, LevelButton* button) { LoadScene(mode, button); });
    if (_uiButtons.size() >= 2) {
        if (_uiButtons[0]) _uiButtons[0]->Init(EUiButtonType::Sound);
        if (_uiButtons[1]) _uiButtons[1]->Init(EUiButtonType::Music);
    }
}

void ButtonsController::OnDisable() {
    // Uses the key given to Add, so enabling again does not load twice for one pick.
    OnPickLevelButton.Remove(this);
}

void ButtonsController::LoadScene(EGameMode mode, LevelButton*) {
    if (GameSceneController* registry = GameSceneController::Instance())
        registry->LoadAndWriteInfoToScene(mode);
}
