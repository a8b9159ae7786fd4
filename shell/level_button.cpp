/*
 * Starts the button's animation through the controller's animator, and turns a click into a sound,
 * two analytics events when that service is there and, last of all, a signal that hands the
 * controller the mode and this button.
 */
#include "shell/level_button.h"

#include "engine/core/log.h"
#include "framework/game_services.h"
#include "shell/buttons_controller.h"

void LevelButton::Start() {
    // The menu button gets no starting animation, and without a controller there is no animator to
    // ask.
    if (Mode == EGameMode::Menu || !_controller) return;
    if (LevelButtonAnimator* animations = _controller->ButtonAnimations.Get())
        animations->StartingAnimation(Mode, this);
}

void LevelButton::PickButton() {
    GameServices::PlaySound(ESoundName::BubbleHit9);
    const std::string name = ToString(Mode);
    LevelAnalyticsService* analytics = GameServices::Analytics();
    if (Mode != EGameMode::Menu) {
        if (analytics) {
            analytics->LogClickButton(name, "main_menu");
            analytics->LevelStart(name, "free");
        }
        engine::Log::Info("non menu");
    } else {
        if (analytics) {
            analytics->LogClickButton(name, "game_menu");
            analytics->LevelEnd(name, "free", "exit");
        }
        engine::Log::Info("menu");
    }
    if (_controller) _controller->OnPickLevelButton.Raise(Mode, this);
}
