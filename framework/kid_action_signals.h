#pragma once

#include <functional>
#include <string>

#include "framework/game_services.h"

namespace engine {
class Component;
}

namespace Nivra::Timer {

// What the child is asked to do when the play time is up; stored by name.
enum class ActionName { none = 0, toSleep = 1, toEat = 2, brushTeeth = 3, clean = 4, walk = 5, washUp = 6 };

inline constexpr int kActionCount = 7;

// The stored name of each action ("toSleep"), and back; an unknown name gives nothing.
std::string ToString(ActionName action);
bool ActionFromName(const std::string& name, ActionName& action);

// A button that chooses an action on the block screen. The pressable button
// lives with the presentation pieces and the block with the timer; they meet
// here, so neither includes the other.
class KidActionButton {
  public:
    virtual ~KidActionButton() = default;
    virtual ActionName PointerKey() const = 0;
    virtual void SelectAction() = 0;
    virtual void DeselectAction() = 0;
    virtual bool Selected() const = 0;
    // The scene object the button is, so that the chooser can hold it safely.
    virtual engine::Component* AsComponent() = 0;
};

// The block screen's side: a kid-action button hands its click here.
class KidActionChooser : public Service<KidActionChooser> {
  public:
    // Runs `callback` (the button's press gesture), then chooses the button's action.
    virtual void ClickHandler(KidActionButton& button, const std::function<void()>& callback) = 0;
};

}  // namespace Nivra::Timer
