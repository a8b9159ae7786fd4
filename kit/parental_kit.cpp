/*
 * Builds the play timer, the two adults-only gates and the tap sparkles as trees of objects, and
 * hands each controlling component pointers to the parts it drives. Windows are made whole and
 * then switched off, so later clicks and the back key only have to toggle them. The timer tree is
 * made once and reused, while a facade is made for each game or menu setup that asks for one. The
 * menu setup adds the sum gate, sparkles and a facade, but does not build the timer itself.
 * Children are created from back to front, so the order of the calls is also the drawing order.
 */
#include "kit/parental_kit.h"

#include <array>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/back_key.h"
#include "engine/input/box_collider2d.h"
#include "engine/input/button.h"
#include "engine/input/scroll_rect.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_anchor.h"
#include "engine/render/image.h"
#include "engine/render/mask.h"
#include "engine/render/particle_system.h"
#include "engine/render/text.h"
#include "kit/parental_art_layout.h"
#include "kit/ui_factory.h"
#include "kit/world_pieces.h"
#include "parental/action_animation.h"
#include "parental/actions_after_timer.h"
#include "parental/block_timer.h"
#include "parental/panel_button.h"
#include "parental/parent_control2.h"
#include "parental/parent_control_manager.h"
#include "parental/scroll_timer_setting.h"
#include "parental/timer_audio.h"
#include "parental/timer_button_and_indicator.h"
#include "parental/timer_facade.h"
#include "presentation/pointer_button_kid_action.h"
#include "presentation/pointer_clicker.h"
#include "shell/ui_button.h"

namespace kit {

using engine::GameObject;
using engine::Vec2;
using namespace Nivra::Timer;

namespace {

// Higher than the sum gate's 150, so the timer's windows lie over that gate. It is also the base
// of the numbers given to the back key: 201 for the timer window and 202 for its gate.
constexpr int kTimerCanvasOrder = 200;
// The game's tap area: world units, big enough for any screen shape.
constexpr float kTapAreaZ = 1000;
constexpr float kTapAreaSize = 1000;
constexpr int kGateCanvasOrder = 150;
// Wider than any screen shape the canvas shows (its height is always 1080).
constexpr Vec2 kFullScreen{3200, 1080};
constexpr engine::Color kInk{0.35f, 0.23f, 0.18f, 1};
// The words on the light green and coral page buttons: dark enough to read
// on both (white on them would not).
constexpr engine::Color kButtonInk{0.29f, 0.16f, 0.13f, 1};
constexpr engine::Color kDim{0.16f, 0.12f, 0.2f, 0.62f};
constexpr engine::Color kIndicatorGreen{0.45f, 0.78f, 0.33f, 1};
const char* const kDimPicture = "pictures/timer/dim.svg";

// The clips of the timer package in TimerClipName order.
constexpr std::array<const char*, 8> kTimerClips = {
    "audio/timer/default.ogg",     "audio/timer/to_sleep.ogg",       "audio/timer/to_eat.ogg",
    "audio/timer/brush_teeth.ogg", "audio/timer/clean.ogg",          "audio/timer/walk.ogg",
    "audio/timer/wash_up.ogg",     "audio/timer/only_for_parent.ogg"};

// A dimmed screen that takes every tap, so nothing under it can be reached.
GameObject* MakeScreenCover(GameObject* parent, const std::string& name, engine::Color color) {
    GameObject* o = MakeImage(parent, name, kDimPicture, kFullScreen, {0, 0});
    auto* image = o->GetComponent<engine::Image>();
    // Stretches the picture to the full 3200 x 1080 whatever its own proportions; keeping them
    // could leave strips of the screen undimmed.
    image->PreserveAspect = false;
    image->Color = color;
    o->AddComponent<engine::BoxCollider2D>()->Size = kFullScreen;
    return o;
}

// Returns the button and not its label, so the result can go straight to OnClick. The label is a
// child as large as the button, raised by 4.
GameObject* MakeTextButton(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 size,
                           Vec2 at, const std::string& text, float fontSize) {
    GameObject* o = MakeButton(parent, name, sprite, size, at);
    MakeLabel(o, "Label", text, fontSize, size, {0, 4}, kButtonInk);
    return o;
}

// Looks the service up in the current runtime at each call, so a runtime has to exist before any
// window with a back key handler is built.
engine::BackKey& Back() {
    return engine::Runtime::Current().Service<engine::BackKey>();
}

// Handlers that capture a raw component pointer pass that same component as the owner; keep the
// pair together when adding one. The button must be an object for which ButtonOf finds a button,
// such as a result of MakeButton.
template <class F>
void OnClick(GameObject* button, engine::Component* owner, F f) {
    ButtonOf(button)->OnClick.Add(owner, std::move(f));
}

GameObject* MakeTimerButton(GameObject* canvas, BlockTimer* timer) {
    GameObject* o = MakeButton(canvas, "TimerButton", "pictures/timer/button.svg", kTimerButtonSize, {0, 0});
    auto* anchor = o->AddComponent<engine::CanvasAnchor>();
    // Anchored to the top-right corner, the centre sits 95 in from both edges; half of the
    // button's 130 leaves a margin of 30.
    anchor->Anchor = {1, 1};
    anchor->Offset = kTimerButtonOffset;
    GameObject* ring = MakeImage(o, "Indicator", "pictures/timer/ring.svg", kTimerButtonSize, {0, 0});
    auto* indicator = ring->GetComponent<engine::Image>();
    indicator->Fill = engine::FillMethod::Radial360;
    indicator->Color = kIndicatorGreen;
    // Only the image component is off. The ring object stays active, so the timer can show it by
    // enabling the image it gets as _timerVisual.
    indicator->SetEnabled(false);
    timer->_timerVisual = indicator;
    OnClick(o, timer, [timer] { timer->EnableParentControl(); });
    return o;
}

// Fills two parallel lists, _actionImages and _animations, where index i in both belongs to the
// action numbered i. Pictures are hidden by their image component and animations by their whole
// object, so showing an action takes a different switch for each.
void MakeActionPictures(GameObject* block, ActionsAfterTimer* actions) {
    GameObject* pictures = GameObject::Create("Pictures", block);
    GameObject* animations = GameObject::Create("Animations", block);
    for (int i = 0; i < kActionCount; ++i) {
        // The table has seven rows and the index is not checked, so a new action needs its row
        // before kActionCount grows.
        const ActionArt& art = kActionArt[static_cast<size_t>(i)];
        const std::string name = ToString(static_cast<ActionName>(i));
        GameObject* picture = MakeImage(pictures, name, art.Picture, kActionPictureSize, kActionPicturePlace);
        auto* image = picture->GetComponent<engine::Image>();
        image->SetEnabled(false);
        actions->_actionImages.push_back(image);

        GameObject* animation = GameObject::Create(name, animations);
        // Moves the origin to the picture's centre, from which the parts are measured. The first
        // part of toSleep, at {200, 170}, so lands at {200, 215} in the block.
        animation->GetTransform().SetLocalPosition({kActionPicturePlace.x, kActionPicturePlace.y, 0});
        auto* loop = animation->AddComponent<ActionAnimation>();
        for (size_t k = 0; k < art.Parts.size(); ++k) {
            const ActionPartArt& p = art.Parts[k];
            // Stops at the first empty slot instead of skipping it, so a part after a gap would
            // not be made.
            if (p.Picture == nullptr) break;
            GameObject* part = MakeImage(animation, "Part" + std::to_string(k), p.Picture, p.Size, p.Place);
            loop->Parts.push_back({part, p.Kind, p.Amount, p.Seconds});
        }
        // With the animation, which is hidden as a whole (a picture only has its image switched off).
        MakeLabel(animation, "Caption", art.Caption, 72, {1400, 110}, {0, kCaptionY}, kInk);
        animation->SetActive(false);
        actions->_animations.push_back(animation);
    }
}

// The background comes first so that the pictures draw over it, and its collider takes the taps
// over the whole screen while the block is active. The block is switched off only after its
// contents are in place, then given to the actions component.
GameObject* MakeBlock(GameObject* canvas, ActionsAfterTimer* actions) {
    GameObject* block = GameObject::Create("Block", canvas);
    GameObject* back =
        MakeImage(block, "Background", "pictures/timer/block_background.svg", kFullScreen, {0, 0});
    back->GetComponent<engine::Image>()->PreserveAspect = false;
    back->AddComponent<engine::BoxCollider2D>()->Size = kFullScreen;
    MakeActionPictures(block, actions);
    block->SetActive(false);
    actions->_block = block;
    return block;
}

void MakeKidActionButtons(GameObject* page, ActionsAfterTimer* actions) {
    GameObject* row = GameObject::Create("Actions", page);
    row->GetTransform().SetLocalPosition({kActionsPlace.x, kActionsPlace.y, 0});
    MakeLabel(row, "Title", "А потом пора:", 42, {640, 70}, {0, 215}, kInk);
    // Starts at 1, since action 0 gets no button. Entry k of _actionsButton is therefore action k
    // + 1, one step off from the lists of pictures and animations.
    for (int i = 1; i < kActionCount; ++i) {
        const ActionArt& art = kActionArt[static_cast<size_t>(i)];
        // Cells run left to right in two rows of three. Action 5 is cell 4: column 1 gives x = 0,
        // and the second row gives y = -90 + 10 = -80. A cell 6 would fall on the place of cell 3,
        // so more than six buttons need a new layout.
        const int cell = i - 1;
        const Vec2 at{(static_cast<float>(cell % 3) - 1) * kActionButtonSpacing.x,
                      (cell < 3 ? 0.5f : -0.5f) * kActionButtonSpacing.y + 10};
        const auto action = static_cast<ActionName>(i);
        GameObject* o =
            MakeButton(row, ToString(action), "pictures/timer/action_button.svg", kActionButtonSize, at);
        MakeImage(o, "Icon", art.Icon, kActionButtonSize * 0.72f, {0, 0});
        // At 1.18 times 140 the mark is about 165 wide, still less than the column spacing of 175,
        // so the marks of neighbours do not touch.
        GameObject* selected =
            MakeImage(o, "Selected", "pictures/timer/selected.svg", kActionButtonSize * 1.18f, {0, 0});
        selected->SetActive(false);
        auto* button = o->AddComponent<PointerButton_KidAction>();
        button->Init(action);
        button->_selectableIcons = selected;
        button->_startScale = {1, 1, 1};
        button->_animationState = ButtonAnimationState::rescalingDownUp;
        button->_scaleRange = {0.88f, 1.05f};
        button->_animationSpeed = 60;
        actions->_actionsButton.push_back(button);
    }
}

// Builds a column of minute labels behind a mask and lets the scroll rect move it. The fixed
// marker sits at the centre, where the entry at the content's origin stands before any scrolling.
ScrollTimerSetting* MakePicker(GameObject* page) {
    GameObject* frame = GameObject::Create("TimePicker", page);
    frame->GetTransform().SetLocalPosition({kPickerPlace.x, kPickerPlace.y, 0});
    MakeLabel(frame, "Title", "Сколько минут играть?", 42, {640, 70}, {0, 215}, kInk);
    MakeImage(frame, "Well", "pictures/timer/picker_well.svg", {kPickerSize.x + 40, kPickerSize.y + 30},
              {0, 0});
    MakeImage(frame, "Marker", "pictures/timer/picker_marker.svg", {kPickerSize.x, kPickerEntry}, {0, 0});
    MakeLabel(frame, "Unit", "мин", 44, {120, 70}, {kPickerSize.x / 2 + 80, 0}, kInk);

    GameObject* view = GameObject::Create("List", frame);
    view->AddComponent<engine::Mask>()->Size = kPickerSize;
    // The same size as the mask, so the area that takes the pointer is the area where the list can
    // be seen.
    view->AddComponent<engine::BoxCollider2D>()->Size = kPickerSize;
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    GameObject* content = GameObject::Create("Content", view);
    for (int m = ScrollTimerSetting::kShortest; m <= ScrollTimerSetting::kLongest; ++m) {
        // The shortest time stands at 0 and each further minute 100 lower, so the fourth entry is
        // at -300.
        const float y = -static_cast<float>(m - ScrollTimerSetting::kShortest) * kPickerEntry;
        MakeLabel(content, "Min" + std::to_string(m), std::to_string(m), 64, {kPickerSize.x, kPickerEntry},
                  {0, y}, kInk);
    }
    // Added before the travel is worked out, because the sum below reads _contentElementHeight
    // from it; that value must not be zero.
    auto* picker = frame->AddComponent<ScrollTimerSetting>();
    scroll->Content = content;
    // Were the fraction 0.02, the travel would be 100 / 0.02 = 5000, or fifty steps of one entry.
    // The fraction has to fit the range of minutes, or the scroll would end before or after the
    // last label.
    scroll->ContentTop = 0;
    // One entry is _contentElementHeight of the whole travel.
    scroll->Travel = kPickerEntry / picker->_contentElementHeight;
    picker->_scrollRect = scroll;
    return picker;
}

// Builds one window with two pages in the same place: settings for a stopped timer and the
// remaining time for a running one. Both pages and the window end up switched off, and the timer
// gets pointers to all three so that it can choose what to show.
void MakeTimerWindow(GameObject* canvas, BlockTimer* timer, ActionsAfterTimer* actions) {
    GameObject* window = GameObject::Create("TimerWindow", canvas);
    // Made before the panel so that it lies behind it. A tap beside the panel ends here and does
    // not close the window.
    MakeScreenCover(window, "Dim", kDim);
    MakeImage(window, "Panel", "pictures/ui/panel.svg", kTimerPanelSize, {0, 0})
        ->GetComponent<engine::Image>()
        ->PreserveAspect = false;
    MakeLabel(window, "Title", "Таймер игры", 64, {800, 90}, {0, kTimerPanelSize.y / 2 - 80}, kInk);
    GameObject* close = MakeButton(window, "CloseButton", "pictures/timer/close.svg", {110, 110},
                                   {kTimerPanelSize.x / 2 - 50, kTimerPanelSize.y / 2 - 50});
    OnClick(close, timer, [timer] { timer->TimerWindowOnOff(); });
    // Does the same as the close button. The check matters because TimerWindowOnOff is a toggle:
    // without it the back key would open a closed window. The result tells whether the key was
    // used.
    Back().Add(timer, kTimerCanvasOrder + 1, [timer] {
        if (!timer->TimerWindowIsActive()) return false;
        timer->TimerWindowOnOff();
        return true;
    });

    GameObject* settings = GameObject::Create("SettingsPage", window);
    // The timer keeps the picker from here on, so the start button's handler needs to pass no
    // minutes.
    timer->_scrollTimerSetting = MakePicker(settings);
    MakeKidActionButtons(settings, actions);
    GameObject* start = MakeTextButton(settings, "StartButton", "pictures/timer/start.svg", kPageButtonSize,
                                       {0, kPageButtonY}, "Старт", 56);
    OnClick(start, timer, [timer] { timer->ClickOnStartTimer(); });
    settings->SetActive(false);
    timer->_onDisabledWindow = settings;

    GameObject* running = GameObject::Create("RunningPage", window);
    MakeLabel(running, "Title", "Осталось времени:", 52, {800, 80}, {0, 150}, kInk);
    MakeImage(running, "Clock", "pictures/timer/clock_face.svg", {190, 190}, {-300, 0});
    // The digits are only a starting text; the timer gets the label's text component to write the
    // remaining time.
    GameObject* rest = MakeLabel(running, "RestTime", "20:00", 150, {560, 190}, {70, 0}, kInk);
    timer->_restTimeText = rest->GetComponent<engine::Text>();
    GameObject* stop = MakeTextButton(running, "StopButton", "pictures/timer/stop.svg", kPageButtonSize,
                                      {0, kPageButtonY}, "Стоп", 56);
    OnClick(stop, timer, [timer] { timer->ClickOnStopTimer(); });
    running->SetActive(false);
    timer->_onEnabledWindow = running;

    window->SetActive(false);
    timer->_timerWindow = window;
}

// Puts the gate component on an outer object that stays active, with the dimming and the window as
// separate children. Each child starts switched off, so opening the gate has to deal with both.
ParentControl2* MakeTimerGate(GameObject* canvas) {
    GameObject* o = GameObject::Create("TimerGate", canvas);
    auto* gate = o->AddComponent<ParentControl2>();
    GameObject* darker = MakeScreenCover(o, "Darker", kDim);
    darker->SetActive(false);
    // The image is enabled but its object is not, so enabling the component alone would not make
    // the dimming show.
    gate->_darker = darker->GetComponent<engine::Image>();

    GameObject* window = GameObject::Create("Window", o);
    MakeImage(window, "Panel", "pictures/ui/panel.svg", kGatePanelSize, {0, 0})
        ->GetComponent<engine::Image>()
        ->PreserveAspect = false;
    // The title keeps clear of the close button in the corner.
    MakeLabel(window, "Title", "Только для взрослых", 50, {760, 80}, {0, kGatePanelSize.y / 2 - 80}, kInk);
    MakeLabel(window, "Hint", "Нажмите цифры:", 40, {760, 60}, {0, kGatePanelSize.y / 2 - 150}, kInk);
    gate->_taskText =
        MakeLabel(window, "Task", "", 68, {760, 90}, {0, kGatePanelSize.y / 2 - 225}, {0.85f, 0.38f, 0.3f, 1})
            ->GetComponent<engine::Text>();
    for (size_t i = 0; i < 2; ++i) {
        // Places the two cells at -70 and 70; being 110 wide, they leave 30 between them.
        const float x = (i == 0 ? -1.0f : 1.0f) * 70;
        GameObject* cell = MakeImage(window, "Answer" + std::to_string(i + 1),
                                     "pictures/timer/answer_cell.svg", {110, 110}, {x, kGateAnswersY});
        gate->_answerTexts[i] =
            MakeLabel(cell, "Digit", "", 64, {110, 110}, {0, 2}, kInk)->GetComponent<engine::Text>();
    }
    GameObject* pad = GameObject::Create("Keypad", window);
    for (int d = 1; d <= 9; ++d) {
        // Digits run as on a phone, with 1 at the top left. For 6 the column is 2 and the row 1,
        // which gives x = 125 and y = -35 - 125 = -160.
        const int col = (d - 1) % 3, row = (d - 1) / 3;
        const Vec2 at{(static_cast<float>(col) - 1) * kKeySpacing,
                      kKeypadTopY - static_cast<float>(row) * kKeySpacing};
        GameObject* key = MakeButton(pad, "Key" + std::to_string(d), "pictures/timer/key.svg", kKeySize, at);
        GameObject* pressed = MakeImage(key, "Pressed", "pictures/timer/key_pressed.svg", kKeySize, {0, 0});
        pressed->SetActive(false);
        MakeLabel(key, "Label", std::to_string(d), 60, kKeySize, {0, 4}, kInk);
        auto* button = key->AddComponent<PanelButton>();
        // The code is the digit itself, from 1 to 9. There is no key for 0, so a task must not ask
        // for one.
        button->_buttonCode = d;
        button->_selectableBtn = pressed;
    }
    GameObject* close = MakeButton(window, "CloseButton", "pictures/timer/close.svg", {100, 100},
                                   {kGatePanelSize.x / 2 - 25, kGatePanelSize.y / 2 - 25});
    OnClick(close, gate, [gate] { gate->ParentControlOnOff(); });
    // Numbered one above the timer window, as the gate is drawn over it and both can have a
    // handler waiting. A closed gate returns false and leaves the key unused.
    Back().Add(gate, kTimerCanvasOrder + 2, [gate] {
        if (!gate->PaarentControlWindowIsActive()) return false;
        gate->ParentControlOnOff();
        return true;
    });
    window->SetActive(false);
    gate->_parentControlWindow = window;
    return gate;
}

// Gives the timer's sounds two sources, each on its own child object, so that the sound and action
// channels can be handled apart.
void MakeTimerAudio(GameObject* root) {
    GameObject* o = GameObject::Create("TimerAudio", root);
    auto* audio = o->AddComponent<TimerAudio>();
    audio->_soundSource = GameObject::Create("SoundSource", o)->AddComponent<engine::AudioSource>();
    audio->_actionSource = GameObject::Create("ActionSource", o)->AddComponent<engine::AudioSource>();
    // Copies by position, so _clips needs room for all eight entries and the same order as the
    // table.
    for (size_t i = 0; i < kTimerClips.size(); ++i) audio->_clips[i] = kTimerClips[i];
}

// It finds the timer's button itself when it starts.
TimerFacade* MakeTimerFacade() {
    // Has no parent, so it is not part of the BlockTimer tree and does not share that tree's
    // lifetime.
    return GameObject::Create("TimerFacade")->AddComponent<TimerFacade>();
}

}  // namespace

// Does nothing when a BlockTimer already exists, so repeated calls keep the running timer and its
// windows. The fields are set after the components are added, so code that runs inside
// AddComponent cannot count on them yet.
void MakeTimerPackage() {
    if (BlockTimer::Instance()) return;
    GameObject* root = GameObject::Create("BlockTimer");
    auto* timer = root->AddComponent<BlockTimer>();
    MakeTimerAudio(root);
    GameObject* canvas = MakeCanvas("TimerCanvas", kTimerCanvasOrder);
    // Puts the canvas under the timer's own object, so the windows stay with the timer that holds
    // pointers to them.
    canvas->SetParent(root, false);
    // Has to exist before the block and the timer window are built, because both fill its lists
    // and fields.
    auto* actions = canvas->AddComponent<ActionsAfterTimer>();
    timer->_actionsAfterTimer = actions;

    // In drawing order: the block, the button over it (the parent's way in),
    // the timer window, and the gate over everything.
    MakeBlock(canvas, actions);
    GameObject* button = MakeTimerButton(canvas, timer);
    auto* buttonAndIndicator = canvas->AddComponent<TimerButtonAndIndicator>();
    buttonAndIndicator->_root = button;
    timer->_buttonAndIndicator = buttonAndIndicator;
    MakeTimerWindow(canvas, timer, actions);
    ParentControl2* gate = MakeTimerGate(canvas);
    // The gate is made last to be drawn on top, so its links to the earlier pieces can only be
    // closed here.
    gate->_buttonAndIndicator = buttonAndIndicator;
    gate->_actionsAfterTimer = actions;
    timer->_parentControl = gate;
}

// A second call finds the timer in place and adds only another facade.
void AddGameTimerPieces() {
    MakeTimerPackage();
    MakeTimerFacade();
}

// Hides the timer button while a picture that covers the whole screen (the
// splash) shows, and lets it show again once the picture has gone.
class TimerButtonUnderCover : public engine::Component {
  public:
    // A cover that is unset or already gone counts as not covering, so destroying the splash
    // brings the button back just as hiding it does.
    engine::Ref<GameObject> Cover;
    engine::Ref<TimerFacade> Facade;

    // Calls the facade only when the state changes. With the splash up, the first pass hides the
    // button and later ones return early; once the splash goes, a single pass shows it again.
    void LateUpdate() override {
        const bool covered = Cover && Cover->ActiveInHierarchy();
        if (covered == _hidden || !Facade) return;
        _hidden = covered;
        if (covered)
            Facade->HideTimerButton();
        else
            Facade->ShowTimerButton();
    }

  private:
    // Remembers the last order given to the facade and not the button's real state. As it starts
    // false, nothing is called when no cover ever shows.
    bool _hidden = false;
};

// Each argument may be null, which leaves out just the piece that depends on it. The facade and
// the sum gate are made in any case, and the gate's manager is returned so that the caller can
// open it.
ParentControlManager* AddMenuParentalPieces(UIButton* soundToggle, GameObject* menuCanvas,
                                            GameObject* splash) {
    if (menuCanvas) AddMenuTapSparkles(menuCanvas);
    TimerFacade* facade = MakeTimerFacade();
    if (splash) {
        auto* cover = GameObject::Create("TimerButtonUnderSplash")->AddComponent<TimerButtonUnderCover>();
        cover->Cover = splash;
        cover->Facade = facade;
    }
    if (soundToggle) {
        // Captured as a Ref because the facade may ask after the toggle is gone; a raw pointer
        // would then dangle. With the toggle gone, sound counts as allowed.
        engine::Ref<UIButton> toggle(soundToggle);
        facade->SoundAllowed = [toggle] { return !toggle || toggle->IsEnabled(); };
    }
    return MakeParentGate();
}

namespace {

// The sparkle a tap area copies where it is pressed, kept switched off;
// `unit` is one design pixel in the units of where it plays.
engine::ParticleSystem* MakeTapSparkle(GameObject* area, float unit) {
    // The size scales with the unit: 0.6 on a canvas, or 0.006 in a world with 100 design pixels
    // to the unit.
    auto* sparkle = MakeBurstTemplate(area, "Sparkle", 0.6f * unit, "pictures/win/sparkle.svg");
    sparkle->GetGameObject()->SetActive(false);
    sparkle->BurstCount = 10;
    return sparkle;
}

}  // namespace

void AddMenuTapSparkles(GameObject* menuCanvas) {
    // Below the menu's canvas, so that every button and toggle comes first;
    // the sparkles themselves go on the menu's canvas, over its pictures.
    GameObject* area = MakeCanvas("TapSparkles", -1);
    area->AddComponent<engine::BoxCollider2D>()->Size = kFullScreen;
    auto* clicker = area->AddComponent<PointerClicker>();
    // In menu mode the clicker gets a parent canvas and a sparkle object; the game version gets a
    // camera and a particle system instead. Keep each set of fields with its mode.
    clicker->_isMenu = true;
    clicker->_parent = menuCanvas;
    clicker->_particleObject = MakeTapSparkle(area, 1)->GetGameObject();
}

void AddGameTapSparkles(engine::Camera* camera) {
    // Far behind the picture, so that every piece and every canvas is hit
    // first; a dragged piece passes over it without taking it for a place.
    GameObject* area = GameObject::Create("TapSparkles");
    area->GetTransform().SetPosition({0, 0, kTapAreaZ});
    auto* box = area->AddComponent<engine::BoxCollider2D>();
    // Centred on the world's origin, the box reaches 500 units each way. It does not follow the
    // camera, so a view moved beyond that would have no sparkles.
    box->Size = {kTapAreaSize, kTapAreaSize};
    box->PointerOnly = true;
    auto* clicker = area->AddComponent<PointerClicker>();
    clicker->_cameraForParticle = camera;
    // These sparkles play in world units, so one design pixel has to be turned into its share of a
    // unit.
    auto* sparkle = MakeTapSparkle(area, 1 / kDesignPixelsPerUnit);
    sparkle->SortingOrder = 50;
    clicker->_particle = sparkle;
}

// Builds the gate with a sum and a row of answers, apart from the timer's keypad gate. The manager
// sits on the canvas, which stays active, and only the window below it is switched on and off.
ParentControlManager* MakeParentGate() {
    GameObject* canvas = MakeCanvas("ParentGate", kGateCanvasOrder);
    auto* manager = canvas->AddComponent<ParentControlManager>();
    GameObject* window = GameObject::Create("Window", canvas);
    MakeScreenCover(window, "Dim", kDim);
    MakeImage(window, "Panel", "pictures/ui/panel.svg", kSumPanelSize, {0, 0})
        ->GetComponent<engine::Image>()
        ->PreserveAspect = false;
    MakeLabel(window, "Title", "Только для взрослых", 56, {760, 80}, {0, kSumPanelSize.y / 2 - 80}, kInk);
    manager->_taskText = MakeLabel(window, "Task", "", 96, {760, 130}, {0, 60}, {0.85f, 0.38f, 0.3f, 1})
                             ->GetComponent<engine::Text>();
    for (int i = 0; i < ParentControlManager::kAnswerButtons; ++i) {
        // The 1.5 centres a row of four: x is -270, -90, 90 and 270. Another number of answers
        // needs another offset.
        const Vec2 at{(static_cast<float>(i) - 1.5f) * kSumAnswerSpacing, kSumAnswersY};
        GameObject* o =
            MakeButton(window, "Answer" + std::to_string(i + 1), "pictures/timer/key.svg", kKeySize, at);
        auto* answer = o->AddComponent<ButtonAnswer>();
        // Linked both ways: the answer holds its manager to report a pick, and the manager holds
        // the answers to fill in their labels.
        answer->_manager = manager;
        answer->_answerTextOnButton =
            MakeLabel(o, "Label", "", 60, kKeySize, {0, 4}, kInk)->GetComponent<engine::Text>();
        OnClick(o, answer, [answer] { answer->PickAnswer(); });
        manager->_ansverButtons.push_back(answer);
    }
    GameObject* close = MakeButton(window, "CloseButton", "pictures/timer/close.svg", {100, 100},
                                   {kSumPanelSize.x / 2 - 45, kSumPanelSize.y / 2 - 45});
    // Both closing handlers hold this Ref and test it first, since the window may be gone by the
    // time they run.
    engine::Ref<GameObject> shown(window);
    OnClick(close, manager, [shown] {
        if (shown) shown->SetActive(false);
    });
    // Hides the window directly, as the close button does, without a call to the manager. Code
    // that needs to know of a cancelled gate has to look at the window's state.
    Back().Add(manager, kGateCanvasOrder, [shown] {
        if (!shown || !shown->ActiveSelf()) return false;
        shown->SetActive(false);
        return true;
    });
    // Built active and hidden at the end, so the gate stays out of sight until something switches
    // on the window that the manager holds.
    window->SetActive(false);
    manager->_currentWindow = window;
    return manager;
}

}  // namespace kit
