#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/input/box_collider2d.h"
#include "engine/render/rect.h"
#include "framework/e_game_mode.h"
#include "framework/e_sound_name.h"
#include "kit/layout_file.h"
#include "kit/presentation_prefabs.h"
#include "kit/world_pieces.h"

class DropArea;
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
    // The part of the scene every screen shows whole, whatever its shape, and
    // where its middle is: the camera fits it exactly along its tighter side
    // and shows more of the picture along the other, so a picture drawn
    // larger than this area reaches to the screen's edges. A zero size: the
    // camera covers the picture, whose sides or top and bottom a screen of
    // another shape then leaves out.
    engine::Vec2 WholeArea{0, 0};
    engine::Vec2 WholeAreaAt{0, 0};
    // Seen only where the picture does not reach.
    engine::Color CameraBackground{0.99f, 0.93f, 0.86f, 1};
    PlayListNames Music = PlayListNames::Gameplay;
    // Idle seconds before the tutorial hint.
    float IdleSecondsBeforeHint = 5;
    // The tap-game form of the hint (the wanted thing pulses, no hand).
    bool SearchHint = false;
    WinWindowSetup WinWindow;
};

// What every scene of one game has alike, written once in the game's builder;
// all that differs between two scenes of the game comes from their layout files.
struct GameRules {
    // The root object under which the game's own objects go ("PlaceRoom").
    std::string RootName;
    EGameMode Mode = EGameMode::Menu;
    // The game's intro voice.
    ESoundName Intro = ESoundName::NONE;
    // The tap-game form of the hint (the wanted thing pulses, no hand).
    bool SearchHint = false;
    // A game whose controller keeps its own wait before the hint gives it
    // here; the layout's "idleSecondsBeforeHint" is then not read.
    std::optional<float> FixedIdleSeconds = std::nullopt;
};

// The idle wait every game has unless its layout says otherwise.
constexpr float kDefaultIdleSecondsBeforeHint = 6;

// The fixed pieces' setup from a scene's layout file: "picture",
// "pictureName", "size", "view" (the part every screen shows whole; without
// it the camera covers the picture), "viewAt" (its middle) and
// "idleSecondsBeforeHint".
GameSceneSetup SetupFromLayout(const LayoutNode& layout, const GameRules& rules);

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
    // The layout file the scene is built from and the game's rules (empty
    // when made from a bare setup).
    LayoutNode Layout;
    GameRules Rules;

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

    // The same with the game's mode and intro voice from its rules and the
    // tolerance from the layout's "dropTolerance" (design pixels).
    template <class Controller>
    Controller* AddDragController() {
        return AddDragController<Controller>(Rules.Mode, Rules.Intro,
                                             ToWorld(Layout.Vec2("dropTolerance", kDefaultDropTolerance)));
    }

    // A tap game's controller, wired as AddController does, with its mode and
    // intro voice from the rules and the sparkle burst a right tap plays, at
    // the depth `effectZ` in front of the scene.
    template <class Controller>
    Controller* AddTapController(float effectZ) {
        auto* c = AddController<Controller>();
        c->Mode = Rules.Mode;
        c->SoundNameForStart = Rules.Intro;
        c->_zPositionForParticle = effectZ;
        c->_particle = MakeDropEffect(Root);
        return c;
    }

    static constexpr engine::Vec2 kDefaultDropTolerance{100, 100};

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
// The same for one scene of a game: the setup read from its layout file.
GameScene MakeGameScene(const LayoutNode& layout, const GameRules& rules);

// The places where a drag game's pieces wait, one per [x, y] of `spots`
// (design pixels): a "Spot<k>" object under a new "Spots" object of the root
// for the controller's start positions, and at the same place a queue (the
// game's parent component) named `queueName(k)` under a new `queuesName`
// object of the root, holding the pieces that come to that spot in turn.
// Returns the object of the queues.
template <class Parent, class Controller>
engine::GameObject* AddSpotsAndQueues(Controller* controller, engine::GameObject* root,
                                      const std::string& queuesName, const LayoutNode& spots,
                                      const std::function<std::string(size_t)>& queueName) {
    engine::GameObject* spotsObject = engine::GameObject::Create("Spots", root);
    engine::GameObject* queues = engine::GameObject::Create(queuesName, root);
    for (size_t k = 0; k < spots.Size(); ++k) {
        const engine::Vec2 at = ToWorld(spots.Vec2At(k, {0, 0}));
        engine::GameObject* spot = engine::GameObject::Create("Spot" + std::to_string(k), spotsObject);
        spot->GetTransform().SetPosition({at.x, at.y, 0});
        controller->_startPositions.push_back(spot);
        engine::GameObject* queue = engine::GameObject::Create(queueName(k), queues);
        queue->GetTransform().SetPosition({at.x, at.y, 0});
        controller->parents.push_back(queue->template AddComponent<Parent>());
    }
    return queues;
}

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

// Where a drop on `target` counts: the box `seen` (world units) that the
// child sees as the target, and the controller's tolerance around the
// target's middle as well. `picture` draws the target (null when it is
// painted in the scene's picture).
DropArea* AddDropArea(engine::GameObject* target, const engine::Rect& seen, engine::Vec2 tolerance,
                      engine::GameObject* picture);

// The back-to-menu button every game scene has, under the given canvas.
engine::GameObject* MakeBackButton(engine::GameObject* canvas);

}  // namespace kit
