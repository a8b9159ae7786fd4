#include "games/forms/forms_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "games/forms/forms_controller.h"
#include "kit/characters_kit.h"
#include "kit/game_scene_kit.h"
#include "kit/layout_file.h"
#include "kit/world_pieces.h"

using engine::GameObject;
using engine::Vec2;

namespace {

using kit::ToWorld;

constexpr float kInHoleZ = 1;
// The holes stand 2.1 units apart: a shape let go within 0.8 of its hole's
// middle is meant for it.
constexpr Vec2 kDropTolerance{0.8f, 0.8f};
constexpr float kIdleSecondsBeforeHint = 6;

// A shape waiting (shrunk to nothing) on its spot until its set comes.
FormsModel* MakeShape(FormsController* controller, FormsController::Parent* parent,
                      const kit::LayoutNode& entry, int hole) {
    GameObject* parentObject = parent->GetGameObject();
    engine::Vec3 spot = parentObject->GetTransform().Position();
    Vec2 size = ToWorld(entry.Vec2("size", {150, 150}));
    GameObject* o = GameObject::Create(entry.Text("name", "Shape" + std::to_string(hole)), parentObject);
    o->GetTransform().SetPosition({spot.x, spot.y, 0});
    o->GetTransform().SetLocalScale({0, 0, 0});
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->Sprite = entry.Text("sprite", "");
    sprite->Size = size;
    auto* model = kit::AddDragPiece<FormsModel>(o, controller, parentObject, size);
    model->Data.ParentNumber = hole;
    model->Data.CustomZPosition = kInHoleZ;
    return model;
}

}  // namespace

void BuildFormsScene(engine::Scene&) {
    kit::LayoutNode layout = kit::LayoutFile::Load("pictures/forms/layout.json");
    kit::GameSceneSetup setup;
    setup.RootName = "Forms";
    setup.Picture = layout.Text("picture", "pictures/forms/playroom.svg");
    setup.PictureName = "Playroom";
    setup.IdleSecondsBeforeHint = kIdleSecondsBeforeHint;
    kit::GameScene scene = kit::MakeGameScene(setup);
    GameObject* root = scene.Root;
    auto* controller =
        scene.AddDragController<FormsController>(EGameMode::Forms, ESoundName::Forms, kDropTolerance);

    GameObject* spots = GameObject::Create("Spots", root);
    GameObject* shapes = GameObject::Create("Shapes", root);
    kit::LayoutNode spotList = layout.Child("spots");
    for (size_t k = 0; k < spotList.Size(); ++k) {
        Vec2 at = ToWorld(spotList.Vec2At(k, {0, 0}));
        GameObject* spot = GameObject::Create("Spot" + std::to_string(k), spots);
        spot->GetTransform().SetPosition({at.x, at.y, 0});
        controller->_startPositions.push_back(spot);
        GameObject* queue = GameObject::Create("Queue" + std::to_string(k), shapes);
        queue->GetTransform().SetPosition({at.x, at.y, 0});
        controller->parents.push_back(queue->AddComponent<FormsParent>());
    }

    // Every shape has a hole of its own on the board.
    GameObject* board = GameObject::Create("Board", root);
    int placed = 0;
    for (const kit::LayoutNode& entry : layout.List("shapes")) {
        int spot = static_cast<int>(entry.Number("spot", 0));
        if (spot < 0 || spot >= static_cast<int>(controller->parents.size())) {
            engine::Log::Error("[Forms] " + entry.Where() + " names no spot of the rug");
            continue;
        }
        const int hole = static_cast<int>(controller->_targetPositions.size());
        Vec2 at = ToWorld(entry.Vec2("hole", {0, 0}));
        GameObject* holeObject = GameObject::Create(entry.Text("name", "Hole" + std::to_string(hole)), board);
        holeObject->GetTransform().SetPosition({at.x, at.y, 0});
        controller->_targetPositions.push_back(holeObject);
        auto* parent = controller->parents[spot];
        parent->Models.push_back(MakeShape(controller, parent, entry, hole));
        ++placed;
    }
    // The board is full at the win.
    controller->WinScoreFromGame = placed;

    // Onlookers at the sides of the board; the visitor comes up right of the
    // waiting shapes.
    kit::AddCharacters(scene, {.Characters = {ECharacterType::Dog, ECharacterType::Pig, ECharacterType::Bear,
                                              ECharacterType::Lisa, ECharacterType::Cow2},
                               .VisitorHeight = 3.0f,
                               .JumpInX = {5.9f, 6.1f}});
}
