/*
 * Decides which picture and animation the block screen carries and whether the screen is up. A
 * choice goes from a button through ClickHandler to SelectAction, which records it and marks the
 * button; ApllyAction later puts it on the screen, and Save stores its name for the next Load. The
 * screen shows when two independent flags are both set: _blockEnabled, that the time is up, and
 * _showBlock, that nothing has asked for it to be hidden.
 */
#include "parental/actions_after_timer.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/message_bus.h"
#include "engine/core/runtime.h"
#include "engine/render/image.h"
#include "parental/timer_audio.h"
#include "parental/timer_event_name.h"

namespace Nivra::Timer {

void ActionsAfterTimer::Awake() {
    if (_instance && _instance.Get() != this) {
        engine::GameObject::Destroy(GetGameObject());
        return;
    }
    _instance = this;
    Provide();
}

void ActionsAfterTimer::OnDestroy() {
    // A destroyed duplicate gets here too; without this check it would clear the instance and
    // withdraw the service of the one in use.
    if (_instance.Get() != this) return;
    _instance.Reset();
    Withdraw();
}

KidActionButton* ActionsAfterTimer::ButtonAt(size_t i) const {
    return i < _actionsButton.size() ? dynamic_cast<KidActionButton*>(_actionsButton[i].Get()) : nullptr;
}

KidActionButton* ActionsAfterTimer::LastSelected() const {
    return dynamic_cast<KidActionButton*>(_lastSelectedAction.Get());
}

engine::GameObject* ActionsAfterTimer::AnimationAt(int i) const {
    return i >= 0 && i < static_cast<int>(_animations.size()) ? _animations[static_cast<size_t>(i)].Get()
                                                              : nullptr;
}

engine::Image* ActionsAfterTimer::ImageAt(int i) const {
    return i >= 0 && i < static_cast<int>(_actionImages.size()) ? _actionImages[static_cast<size_t>(i)].Get()
                                                                : nullptr;
}

void ActionsAfterTimer::Load() {
    if (!engine::Prefs::HasKey(SELECTED_ACTION)) {
        _selectedActionImage = ImageAt(0);
        _selectedAnimation = AnimationAt(0);
        return;
    }
    ActionName action = ActionName::none;
    if (!ActionFromName(engine::Prefs::GetString(SELECTED_ACTION), action)) {
        // A stored name that names no action reads as none.
        SelectAction(ActionName::none);
        return;
    }
    const int index = static_cast<int>(action);
    if (engine::Image* image = ImageAt(index)) image->SetEnabled(true);
    if (engine::GameObject* animation = AnimationAt(index)) animation->SetActive(true);
    SelectAction(action);
}

void ActionsAfterTimer::Save() {
    engine::Prefs::SetString(SELECTED_ACTION, ToString(_selectedActionName));
}

void ActionsAfterTimer::SelectAction(ActionName actionName) {
    if (KidActionButton* last = LastSelected()) last->DeselectAction();
    // Choosing the current action again is a toggle. With action 3 chosen, a second tap gives
    // index 0, the loop below passes over its button as the last selected one, and the name falls
    // back to none; a third tap chooses 3 again.
    const int index = actionName == _selectedActionName ? 0 : static_cast<int>(actionName);
    _selectedActionImage = ImageAt(index);
    _selectedAnimation = AnimationAt(index);
    _selectedActionName = actionName;
    for (size_t i = 0; i < _actionsButton.size(); ++i) {
        KidActionButton* button = ButtonAt(i);
        if (!button || button->PointerKey() != actionName || button == LastSelected()) continue;
        button->SelectAction();
        _lastSelectedAction = button->AsComponent();
        return;
    }
    // The same button again, or an action without a button: back to none.
    _selectedActionName = ActionName::none;
    _lastSelectedAction.Reset();
}

void ActionsAfterTimer::ClickHandler(KidActionButton& button, const std::function<void()>& callback) {
    // The callback runs before the choice changes, so it still finds the previous action; calling
    // an empty std::function would throw.
    if (callback) callback();
    SelectAction(button.PointerKey());
}

void ActionsAfterTimer::ApllyAction() {
    // Everything goes off first: the selected entry is in this same list, so the reverse order
    // would switch it off again.
    for (auto& a : _animations)
        if (a) a->SetActive(false);
    if (_selectedAnimation)
        _selectedAnimation->SetActive(true);
    else
        engine::Log::Info("Selected animation = null");
    for (auto& image : _actionImages)
        if (image) image->SetEnabled(false);
    if (_selectedActionImage)
        _selectedActionImage->SetEnabled(true);
    else
        engine::Log::Info("Selected action image = null");
}

void ActionsAfterTimer::SetBlockVisible(bool visible) {
    if (_block) _block->SetActive(visible);
}

void ActionsAfterTimer::EnableBlock() {
    _blockEnabled = true;
    if (TimerAudio* audio = TimerAudio::Instance()) audio->PlayAction(_selectedActionName);
    // The content is set before the block appears. If the block is hidden just now, _blockEnabled
    // stays set and ShowBlock brings it up later.
    ApllyAction();
    if (_showBlock) SetBlockVisible(true);
}

void ActionsAfterTimer::DisableBlock() {
    _blockEnabled = false;
    SetBlockVisible(false);
}

void ActionsAfterTimer::ShowBlock() {
    _showBlock = true;
    engine::MessageBus::Broadcast(ToString(TimerEventName::showBlock));
    if (_blockEnabled) SetBlockVisible(true);
}

// Leaves _blockEnabled alone, so BlockTimer still counts the games as blocked while the screen is
// out of the way.
void ActionsAfterTimer::HideBlock() {
    SetBlockVisible(false);
    _showBlock = false;
    engine::MessageBus::Broadcast(ToString(TimerEventName::hideBlock));
}

}  // namespace Nivra::Timer
