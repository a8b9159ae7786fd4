#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/input/box_collider2d.h"
#include "framework/e_game_mode.h"
#include "framework/e_sound_name.h"
#include "kit/presentation_prefabs.h"

class TutorController;
class WinWindowController;

namespace kit {

// The fixed pieces of a game scene, which every game has alike.
struct GameSceneSetup {
    // The root object under which the game's own objects go ("PlaceRoom").
    std::string RootName;
    // The world picture the scene is drawn on; the cameras are fitted to it
    // whatever the screen's shape. Sizes are world units (100 design pixels each).
    std::string Picture;
    std::string PictureName = "Picture";
    engine::Vec2 PictureSize{19.2f, 10.8f};
    float PictureZ = 10;
    // Seen only where the picture does not reach.
    engine::Color CameraBackground{0.99f, 0.93f, 0.86f, 1};
    PlayListNames Music = PlayListNames::Gameplay;
    // Idle seconds before the tutorial hint.
    float IdleSecondsBeforeHint = 5;
    // The tap-game form of the hint (the wanted thing pulses, no hand).
    bool SearchHint = false;
    WinWindowSetup WinWindow;
};

engine::GameObject* MakeDropEffect(engine::GameObject* parent);

// What MakeGameScene built, for the game's own builder to use.
class GameScene {
  public:
    engine::GameObject* Root = nullptr;
    engine::GameObject* Picture = nullptr;
    // The "Game" canvas with the back button and the win window.
    engine::GameObject* Canvas = nullptr;
    engine::GameObject* BackButton = nullptr;
    WinWindowController* WinWindow = nullptr;
    TutorController* Tutor = nullptr;

    // Adds the game's controller to the root and wires the fixed pieces to it:
    // the win window, the back button, the tutorial hand, and the window's
    // continue control to ClickContinueAfterShowWindow.
    template <class Controller>
    Controller* AddController() {
        auto* c = Root->AddComponent<Controller>();
        c->WinWindow = WinWindowObject();
        c->BackButton = BackButton;
        c->_tutorController = TutorComponent();
        engine::Ref<Controller> game(c);
        *_onContinue = [game] {
            if (game) game->ClickContinueAfterShowWindow();
        };
        return c;
    }

    // A drag game's controller, wired as AddController does, with the scene
    // data every drag game starts from: its mode, its intro voice, how far
    // from its target a piece may be let go and still count, and the sparkle
    // burst copied where a piece lands right (at the piece's own scale).
    template <class Controller>
    Controller* AddDragController(EGameMode mode, ESoundName intro, engine::Vec2 dropTolerance) {
        auto* c = AddController<Controller>();
        c->Mode = mode;
        c->SoundNameForStart = intro;
        c->_bounds = dropTolerance;
        c->CustomScaleParticle = {1, 1};
        c->_particleForModel = MakeDropEffect(Root);
        return c;
    }

  private:
    friend GameScene MakeGameScene(const GameSceneSetup& setup);
    engine::GameObject* WinWindowObject() const;
    engine::Component* TutorComponent() const;

    // Filled by AddController; the continue button calls whatever it holds.
    std::shared_ptr<std::function<void()>> _onContinue = std::make_shared<std::function<void()>>();
};

// Camera fitted to the picture, the scene's music, the root with the picture,
// the canvas with the back button and the win window, and the tutorial hand.
GameScene MakeGameScene(const GameSceneSetup& setup);

// The sparkle burst a drag game plays where a thing lands right: a template
// under `parent`, copied at each right drop. The world has 100 pixels a unit.
engine::GameObject* MakeDropEffect(engine::GameObject* parent);

// A piece of a drag game on `o`: its model wired to the game's controller and
// to `home`, where it goes back when let go in the wrong place, and touchable
// over `size` world units (a box the game may still move or switch off).
template <class Model, class Controller>
Model* AddDragPiece(engine::GameObject* o, Controller* controller, engine::GameObject* home,
                    engine::Vec2 size) {
    auto* model = o->AddComponent<Model>();
    model->controller = controller;
    model->DefaultParent = home;
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->Size = size;
    model->Collider = box;
    return model;
}

// The back-to-menu button every game scene has, under the given canvas.
engine::GameObject* MakeBackButton(engine::GameObject* canvas);

}  // namespace kit
