#include "scenes/menu_scene.h"

#include <algorithm>

#include "analytics/game/analityc_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/box_collider2d.h"
#include "engine/input/button.h"
#include "engine/input/pointer_router.h"
#include "engine/render/canvas_fit.h"
#include "engine/render/image.h"
#include "kit/characters_kit.h"
#include "kit/parental_kit.h"
#include "kit/ui_factory.h"
#include "presentation/button_animations.h"
#include "presentation/character_controller.h"
#include "scenes/menu_layout.h"
#include "scenes/menu_panels.h"
#include "scenes/scene_table.h"
#include "shell/audio_controller.h"
#include "shell/buttons_controller.h"
#include "shell/game_scene_controller.h"
#include "shell/game_scene_music_manager.h"
#include "shell/level_button.h"
#include "shell/ui_button.h"

namespace scenes {

using engine::GameObject;
using engine::Vec2;

namespace {

// Back from a game (the win window returns by itself), a tap meant for its ▶
// may come a moment after the menu is there: it must not start the game whose
// button lies under it.
constexpr double kLateTapSeconds = 0.5;

void IgnoreLateTapsFromTheGame() {
    const GameSceneController* registry = GameSceneController::Instance();
    // The registry is made with the run's first menu; on later visits it is there.
    if (!registry || !registry->ChekStart) return;
    engine::Runtime::Current().Service<engine::PointerRouter>().IgnorePressesFor(kLateTapSeconds);
}

void MakeLongLivedObjects() {
    // The registry must exist before anything that reads it wakes.
    GameObject::Create("GameSceneController")
        ->AddComponent<GameSceneController>()
        ->SetScenesInfo(RegistryData());
    GameObject::Create("AudioController")->AddComponent<AudioController>();
    GameObject::Create("AnalitycController")->AddComponent<AnalitycController>();
    kit::MakeTimerPackage();
}

void MakeLevelButton(GameObject* parent, ButtonsController* controller, const std::string& mode,
                     const MenuButtonLayout& layout, const MenuLayout& menu) {
    Vec2 at{menu.gridCentre.x + (layout.column - 1) * menu.gridSpacing.x,
            menu.gridCentre.y - (layout.row - 1) * menu.gridSpacing.y};
    GameObject* o = kit::MakeButton(parent, mode, layout.base, menu.buttonSize, at);
    // A card answers inside its drawn edge, so that neighbouring cards never share a point.
    o->GetComponent<engine::BoxCollider2D>()->Size = {std::min(menu.buttonSize.x, menu.gridSpacing.x),
                                                      std::min(menu.buttonSize.y, menu.gridSpacing.y)};
    auto* button = o->AddComponent<LevelButton>();
    button->_controller = controller;
    button->Mode = *GameModeFromName(mode);
    // The gift boxes rock about their bottom edge: they hang below a pivot there.
    const bool bottomPivot = button->Mode == EGameMode::Colors;
    for (size_t i = 0; i < layout.parts.size(); ++i) {
        const auto& p = layout.parts[i];
        std::string name = "Part" + std::to_string(i);
        if (bottomPivot) {
            GameObject* pivot = GameObject::Create(name, o);
            pivot->GetTransform().SetLocalPosition({p.pos.x, p.pos.y - p.size.y / 2, 0});
            kit::MakeImage(pivot, "Picture", p.sprite, p.size, {0, p.size.y / 2});
            button->Objects.push_back(pivot);
        } else {
            button->Objects.push_back(kit::MakeImage(o, name, p.sprite, p.size, p.pos));
        }
    }
    for (Vec2 p : layout.positions) button->Positions.push_back({p.x, p.y, 0});
    kit::ButtonOf(o)->OnClick.Add(button, [button] { button->PickButton(); });
}

UIButton* MakeToggle(GameObject* parent, const std::string& name, const std::string& picture, Vec2 at) {
    GameObject* o = kit::MakeButton(parent, name, "pictures/ui/" + picture + "_on.svg", {110, 110}, at);
    auto* toggle = o->AddComponent<UIButton>();
    toggle->CurrentImage = o->GetComponent<engine::Image>();
    toggle->ImagesForButton = {"pictures/ui/" + picture + "_on.svg", "pictures/ui/" + picture + "_off.svg"};
    kit::PinToTopLeft(o);
    return toggle;
}

}  // namespace

void BuildMenuScene(engine::Scene&) {
    IgnoreLateTapsFromTheGame();
    MakeLongLivedObjects();
    kit::MakeCamera("Main Camera", 5.4f, {0.55f, 0.82f, 0.95f, 1});
    auto* animations = GameObject::Create("ButtonAnimations")->AddComponent<ButtonAnimations>();
    GameObject::Create("MusicManager")->AddComponent<GameSceneMusicManager>()->PlayList =
        PlayListNames::Music;

    MenuLayout layout = LoadMenuLayout();
    GameObject* menu = kit::MakeCanvas("Menu");
    kit::MakeImage(menu, "Background", "pictures/menu/background.svg", {1920 * 1.34f, 1080 * 1.34f}, {0, 0});
    const MenuIntroVideo video = MakeIntroVideo(menu);
    const Vec2 titleSize{900, 180};
    GameObject* title =
        kit::MakeImage(menu, "Title", "pictures/menu/title_banner.svg", titleSize, layout.title);
    // Clear of the corner buttons on a narrow screen.
    auto* titleFit = title->AddComponent<engine::CanvasFit>();
    titleFit->Size = titleSize;
    titleFit->Margin = {layout.titleMargin, 0};
    // Dark brown like the art's outlines, so that it reads on the light yellow ribbon.
    kit::MakeLabel(title, "Label", "Полянка", 96, {860, 150}, {0, 6}, {0.29f, 0.16f, 0.13f, 1});

    GameObject* buttons = GameObject::Create("LevelButtons", menu);
    buttons->AddComponent<engine::CanvasFit>()->Size = layout.content;
    auto* controller = buttons->AddComponent<ButtonsController>();
    controller->ButtonAnimations = animations;
    for (auto& [mode, b] : layout.buttons) MakeLevelButton(buttons, controller, mode, b, layout);

    UIButton* sound = MakeToggle(menu, "SoundToggle", "sound", layout.soundToggle);
    UIButton* music = MakeToggle(menu, "MusicToggle", "music", layout.musicToggle);
    kit::ButtonOf(sound->GetGameObject())->OnClick.Add(sound, [sound] {
        sound->PlayUiSound();
        sound->SoundToogler();
    });
    kit::ButtonOf(music->GetGameObject())->OnClick.Add(music, [music] {
        music->PlayUiSound();
        music->MusicToogler();
    });
    controller->_uiButtons = {sound, music};
    // Beside the cards, shrinking with them on a narrow screen so that both
    // stay whole; made before the consent and information panels so that
    // those cover them.
    std::vector<kit::MenuCharacter> cast;
    for (const MenuCharacterLayout& c : layout.characters) {
        const auto type = CharacterTypeFromName(c.type);
        if (!type) {
            engine::Log::Error("[Menu] the menu's layout names no member of the cast: " + c.type);
            continue;
        }
        cast.push_back({*type, c.feet, c.height, c.laughsTwice});
    }
    CharacterController* characters = kit::AddMenuCharacters(menu, cast);
    characters->GetGameObject()->AddComponent<engine::CanvasFit>()->Size = layout.content;
    MakeMenuSurroundings(menu, buttons, video);
    // The timer button and the parent gate draw over everything else.
    kit::AddMenuParentalPieces(sound, menu, menu->FindChild("Splash"));
}

}  // namespace scenes
