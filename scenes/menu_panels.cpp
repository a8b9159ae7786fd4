#include "scenes/menu_panels.h"

#include <functional>
#include <string>

#include "engine/core/deployment_settings.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/back_key.h"
#include "engine/input/box_collider2d.h"
#include "engine/input/button.h"
#include "engine/render/canvas_anchor.h"
#include "engine/render/image.h"
#include "engine/render/video_player.h"
#include "engine/tween/tweens.h"
#include "kit/presentation_prefabs.h"
#include "kit/ui_factory.h"
#include "presentation/stars_controller.h"
#include "shell/game_scene_controller.h"
#include "shell/lock_privacy.h"
#include "shell/only_menu_marker.h"
#include "shell/promo_controller.h"
#include "shell/quit_hint.h"
#include "shell/rate_panel.h"
#include "shell/splash_video.h"
#include "shell/ui_button.h"

namespace scenes {

using engine::GameObject;
using engine::Vec2;

namespace {

// The glade is drawn larger than the 1920x1080 design so that wider screens
// see no edge; whatever covers the whole menu uses the same size.
const Vec2 kCoverSize{1920 * 1.34f, 1080 * 1.34f};
const engine::Color kInk{0.29f, 0.16f, 0.13f, 1};
const Vec2 kWideButton{680, 110};
const Vec2 kRoundButton{110, 110};
// The back key's order for what lies on the menu's canvas; the parent gate and
// the timer's pieces lie on canvases above it, the quit hint below.
constexpr int kMenuBackOrder = 0;

engine::BackKey& Back() {
    return engine::Runtime::Current().Service<engine::BackKey>();
}

// A screen-wide shade that also takes every tap meant for what lies below.
GameObject* MakeShade(GameObject* parent, float alpha) {
    // One colour (the tint on white), so that the menu moving under it is
    // drawn again only where it moves, not the whole screen each frame.
    GameObject* o = kit::MakeImage(parent, "Shade", "pictures/timer/dim.svg", kCoverSize, {0, 0});
    auto* image = o->GetComponent<engine::Image>();
    image->PreserveAspect = false;
    image->Color = {0.13f, 0.11f, 0.21f, alpha};
    o->AddComponent<engine::BoxCollider2D>()->Size = kCoverSize;
    return o;
}

GameObject* MakeWideButton(GameObject* parent, const std::string& name, const std::string& sprite,
                           const std::string& text, Vec2 at, std::function<void()> onClick,
                           engine::Component* owner) {
    GameObject* o = kit::MakeButton(parent, name, sprite, kWideButton, at);
    o->GetComponent<engine::Image>()->PreserveAspect = false;
    // Dark words on the light buttons, green or blue: white on them would not read.
    kit::MakeLabel(o, "Label", text, 34, {kWideButton.x - 30, kWideButton.y - 20}, {0, 4}, kInk);
    kit::ButtonOf(o)->OnClick.Add(owner, std::move(onClick));
    return o;
}

void PinToTopRight(GameObject* object) {
    engine::Vec3 p = object->GetTransform().LocalPosition();
    auto* anchor = object->AddComponent<engine::CanvasAnchor>();
    anchor->Anchor = {1, 1};
    anchor->Offset = {p.x - 960, p.y - 540};
}

GameObject* MakePanelBody(GameObject* parent, Vec2 size, const std::string& heading, Vec2 at = {0, 0}) {
    GameObject* body = kit::MakeImage(parent, "Panel", "pictures/ui/panel.svg", size, at);
    body->GetComponent<engine::Image>()->PreserveAspect = false;
    kit::MakeLabel(body, "Heading", heading, 54, {size.x - 120, 90}, {0, size.y / 2 - 95}, kInk);
    return body;
}

void MakeInfoPanel(GameObject* menu) {
    // Before the panel, so that the panel's shade covers it while open; beside
    // the timer button, which holds the corner.
    GameObject* gear =
        kit::MakeButton(menu, "SettingsButton", "pictures/ui/settings.svg", kRoundButton, {740, 460});
    PinToTopRight(gear);
    GameObject* panel = GameObject::Create("InfoPanel", menu);
    auto* promo = panel->AddComponent<PromoController>();
    MakeShade(panel, 0.55f);
    GameObject* body = MakePanelBody(panel, {900, 640}, "Для родителей");
    const std::string pill = "pictures/ui/pill_blue.svg";
    MakeWideButton(
        body, "TermsButton", pill, "Условия использования", {0, 95}, [promo] { promo->ToU(); }, promo);
    MakeWideButton(
        body, "PrivacyButton", pill, "Политика конфиденциальности", {0, -35}, [promo] { promo->PP(); },
        promo);
    MakeWideButton(
        body, "ContactButton", pill, "Написать нам", {0, -165}, [promo] { promo->ContactUs(); }, promo);
    GameObject* close =
        kit::MakeButton(body, "CloseButton", "pictures/ui/close.svg", kRoundButton, {410, 280});
    engine::Ref<GameObject> panelRef(panel);
    kit::ButtonOf(close)->OnClick.Add(promo, [panelRef] {
        if (panelRef) panelRef->SetActive(false);
    });
    // Its component is awake only while the panel is open.
    Back().Add(promo, kMenuBackOrder, [panelRef] {
        if (panelRef) panelRef->SetActive(false);
        return true;
    });
    panel->SetActive(false);

    // The gear opens the panel: every link there still waits for the parent gate.
    auto* settings = gear->AddComponent<UIButton>();
    kit::ButtonOf(gear)->OnClick.Add(settings, [settings, panelRef] {
        settings->PlayUiSound();
        settings->SettingAnalitic();
        if (panelRef) panelRef->SetActive(true);
    });
}

// Only where the deployment has a promotional link: a pulsing button that asks
// the parent gate before it opens the link.
void MakePromoButton(GameObject* menu) {
    if (engine::DeploymentSettings::Get("promo_link").empty()) return;
    GameObject* o = kit::MakeButton(menu, "PromoButton", "pictures/ui/promo.svg", kRoundButton, {620, 460});
    PinToTopRight(o);
    auto* promo = o->AddComponent<UIButton>();
    promo->_bNeedAnimate = true;
    kit::ButtonOf(o)->OnClick.Add(promo, [promo] {
        promo->PlayUiSound();
        promo->PickLink();
    });
}

void MakeRatePrompt(GameObject* menu) {
    GameObject* prompt = GameObject::Create("RatePrompt", menu);
    auto* rate = prompt->AddComponent<RatePanel>();
    GameObject* root = GameObject::Create("Root", prompt);
    MakeShade(root, 0.55f);
    GameObject* window = GameObject::Create("Window", root);
    GameObject* body = MakePanelBody(window, {900, 720}, "Вам нравится игра?");
    kit::MakeLabel(body, "Hint", "Оцените её, пожалуйста", 38, {760, 60}, {0, 180}, kInk);
    kit::RatingRowSetup row;
    row.Position = {0, 50};
    row.RateSize = {320, 100};
    row.RateOffsetY = -140;
    row.RateSprite = "pictures/ui/pill_green.svg";
    kit::RatingRow stars = kit::MakeRatingRow(body, row);
    for (GameObject* look : {stars.GreenRate, stars.GreyRate}) {
        look->GetComponent<engine::Image>()->PreserveAspect = false;
        kit::MakeLabel(look, "Label", "Оценить", 40, {280, 80}, {0, 4}, kInk);
    }
    kit::ButtonOf(stars.GreenRate)->OnClick.Add(rate, [rate] {
        rate->RateAnalitic();
        rate->RateButtonPressed();
    });
    GameObject* complain =
        kit::MakeButton(body, "ComplainButton", "pictures/ui/pill_blue.svg", {520, 84}, {0, -245});
    complain->GetComponent<engine::Image>()->PreserveAspect = false;
    kit::MakeLabel(complain, "Label", "Сообщить о проблеме", 32, {490, 60}, {0, 3}, kInk);
    kit::ButtonOf(complain)->OnClick.Add(rate, [rate] { rate->ComplainButtonPressed(); });
    // Beside the window, not in it: it is shown with the rating.
    GameObject* close =
        kit::MakeButton(root, "CloseButton", "pictures/ui/close.svg", kRoundButton, {410, 320});
    kit::ButtonOf(close)->OnClick.Add(rate, [rate] { rate->ClosePanel(); });
    engine::Ref<GameObject> rootRef(root);
    Back().Add(rate, kMenuBackOrder, [rate, rootRef] {
        if (!rootRef || !rootRef->ActiveSelf()) return false;
        rate->ClosePanel();
        return true;
    });

    rate->_root = root;
    rate->_rateWindow = window;
    rate->_closeButtonWithRate = close;
    rate->_starsController = stars.Row;
    window->SetActive(false);
    close->SetActive(false);
    root->SetActive(false);
}

void MakePrivacyPanel(GameObject* menu) {
    GameObject* privacy = GameObject::Create("Privacy", menu);
    auto* lock = privacy->AddComponent<LockPrivacy>();
    GameObject* block = GameObject::Create("Block", privacy);
    MakeShade(block, 0.6f);
    // Below the title ribbon, which stays whole over the shade: the game's name
    // is read in full ("Полянка"), not cut by the panel's edge.
    GameObject* body = MakePanelBody(block, {1100, 860}, "Добро пожаловать!", {0, -94});
    kit::MakeLabel(body, "Text",
                   "Мы бережём ваши данные. Прочитайте, пожалуйста, политику конфиденциальности и условия "
                   "использования и нажмите «Принимаю».",
                   36, {940, 200}, {0, 170}, kInk);
    const std::string pill = "pictures/ui/pill_blue.svg";
    MakeWideButton(
        body, "ReadPrivacy", pill, "Политика конфиденциальности", {0, 10}, [lock] { lock->ClickRead(); },
        lock);
    MakeWideButton(
        body, "ReadTerms", pill, "Условия использования", {0, -125}, [lock] { lock->ClickReadTerms(); },
        lock);
    MakeWideButton(
        body, "Yes", "pictures/ui/pill_green.svg", "Принимаю", {0, -280}, [lock] { lock->ClickYes(); }, lock);
    lock->Block = block;
    // Only the answer closes it: the back key does nothing while it is up (it
    // neither leaves the consent unanswered nor ends the game).
    engine::Ref<GameObject> blockRef(block);
    Back().Add(lock, kMenuBackOrder, [blockRef] { return blockRef && blockRef->ActiveSelf(); });
}

// On the first visit of a run the title ribbon drops in from above as the
// splash fades, over the cast coming in on the video.
void DropTitleOnFirstVisit(GameObject* menu) {
    constexpr float kDropAt = 2.3f;
    constexpr float kDropSeconds = 0.8f;
    GameObject* title = menu->FindChild("Title");
    // The run's registry is made with this very scene on the first visit.
    const GameSceneController* registry = GameSceneController::Instance();
    if (!title || (registry && registry->ChekStart)) return;
    const engine::Vec3 place = title->GetTransform().LocalPosition();
    title->GetTransform().SetLocalPosition({place.x, place.y + 330, place.z});
    engine::Tweens::NewSequence()->AppendInterval(kDropAt)->Append(
        engine::Tweens::LocalMove(title, place, kDropSeconds)->SetEase(engine::Ease::OutBack));
}

}  // namespace

MenuIntroVideo MakeIntroVideo(GameObject* menu) {
    MenuIntroVideo intro;
    // The clip is the 1920x1080 design view of the glade; beyond it, on wider
    // screens, the menu's own glade goes on seamlessly. Its own picture is
    // clear: headless runs decode nothing and show the glade below instead.
    intro.Video = kit::MakeImage(menu, "Video", "pictures/menu/video_screen.svg", {1920, 1080}, {0, 0});
    intro.Video->GetComponent<engine::Image>()->PreserveAspect = false;
    intro.Player = intro.Video->AddComponent<engine::VideoPlayer>();
    intro.Player->Clip = "video/intro.webm";
    intro.Player->TargetImage = intro.Video->GetComponent<engine::Image>();
    // The clip ends on the menu's own glade (the title lies over the video);
    // the still holds that picture while the buttons come in, so nothing
    // jumps when the clip goes.
    intro.LastFrame = GameObject::Create("LastFrame", intro.Video);
    kit::MakeImage(intro.LastFrame, "Background", "pictures/menu/background.svg", kCoverSize, {0, 0});
    intro.LastFrame->SetActive(false);
    return intro;
}

// The bare menu's answer to the back key: a hint first, the end of the game
// only on a second press while the hint is up.
void MakeQuitHint(GameObject* menu) {
    GameObject* hint = kit::MakeImage(menu, "QuitHint", "pictures/ui/pill_blue.svg", {920, 96}, {0, 0});
    hint->GetComponent<engine::Image>()->PreserveAspect = false;
    auto* anchor = hint->AddComponent<engine::CanvasAnchor>();
    anchor->Anchor = {0, -1};
    anchor->Offset = {0, 110};
    kit::MakeLabel(hint, "Label", "Нажмите Esc ещё раз, чтобы выйти", 34, {860, 70}, {0, 3}, kInk);
    hint->SetActive(false);
    auto* quit = menu->AddComponent<QuitHint>();
    quit->_hint = hint;
    Back().Add(quit, kMenuBackOrder - 1, [quit] { return quit->OnBack(); });
}

void MakeMenuSurroundings(GameObject* menu, GameObject* levelButtons, const MenuIntroVideo& video) {
    DropTitleOnFirstVisit(menu);
    MakeQuitHint(menu);
    MakePromoButton(menu);
    MakeInfoPanel(menu);
    MakeRatePrompt(menu);
    MakePrivacyPanel(menu);

    GameObject* intro = GameObject::Create("Intro", menu);
    auto* splashVideo = intro->AddComponent<SplashVideo>();
    splashVideo->_video = video.Video;
    splashVideo->_videoPlayer = video.Player;
    splashVideo->_image = video.LastFrame;
    if (GameObject* background = menu->FindChild("Background"))
        splashVideo->_imageOld = background->GetComponent<engine::Image>();
    for (const auto& button : levelButtons->Children()) {
        button->SetActive(false);
        splashVideo->_newObject.push_back(button.get());
    }
    if (GameObject* cast = menu->FindChild("Characters")) {
        cast->SetActive(false);
        splashVideo->_cast = cast;
    }
    // Last, so that it covers everything for its two seconds.
    GameObject* splash = kit::MakeImage(menu, "Splash", "pictures/menu/splash.svg", kCoverSize, {0, 0});
    splash->GetComponent<engine::Image>()->PreserveAspect = false;
    splash->AddComponent<engine::BoxCollider2D>()->Size = kCoverSize;
    auto* marker = intro->AddComponent<OnlyMenuMarker>();
    marker->_splash = splash->GetComponent<engine::Image>();
    marker->_splashNativeSize = kCoverSize;
}

}  // namespace scenes
