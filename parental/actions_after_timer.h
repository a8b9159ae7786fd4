#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/kid_action_signals.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Nivra::Timer {

// The block screen that covers the games when the play time is up: the chosen
// action's picture and looping animation, and its voice clip. The parent
// chooses the action with the kid-action buttons; the choice is stored.
class ActionsAfterTimer : public engine::Component, public KidActionChooser {
  public:
    static constexpr const char* SELECTED_ACTION = "SelectedAction";
    static ActionsAfterTimer* Instance() { return _instance.Get(); }

    // Scene data.
    engine::Ref<engine::GameObject> _block;
    // One each per ActionName, indexed by its value (0: the neutral one).
    std::vector<engine::Ref<engine::GameObject>> _animations;
    std::vector<engine::Ref<engine::Image>> _actionImages;
    // Components that are KidActionButtons.
    std::vector<engine::Ref<engine::Component>> _actionsButton;

    bool BlockIsEnabled() const { return _blockEnabled; }
    bool BlockEnabled() const { return _blockEnabled; }
    bool BlockIsShowed() const { return _showBlock; }
    ActionName SelectedActionName() const { return _selectedActionName; }
    engine::GameObject* SelectedAnimation() const { return _selectedAnimation.Get(); }
    engine::Image* SelectedActionImage() const { return _selectedActionImage.Get(); }

    void Load();
    void Save();
    void SelectAction(ActionName actionName);
    void ClickHandler(KidActionButton& button, const std::function<void()>& callback) override;
    void ApllyAction();
    void EnableBlock();
    void DisableBlock();
    void ShowBlock();
    void HideBlock();

    void Awake() override;
    void OnDestroy() override;

  private:
    KidActionButton* ButtonAt(size_t i) const;
    KidActionButton* LastSelected() const;
    engine::GameObject* AnimationAt(int i) const;
    engine::Image* ImageAt(int i) const;
    void SetBlockVisible(bool visible);

    engine::Ref<engine::Component> _lastSelectedAction;
    ActionName _selectedActionName = ActionName::none;
    engine::Ref<engine::GameObject> _selectedAnimation;
    engine::Ref<engine::Image> _selectedActionImage;
    bool _showBlock = true;
    bool _blockEnabled = false;
    static inline engine::Ref<ActionsAfterTimer> _instance;
};

}  // namespace Nivra::Timer
