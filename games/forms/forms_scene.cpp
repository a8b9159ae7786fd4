/*
 * Builds the Forms scene in one pass over the layout. The waiting spots are made first, because
 * each entry of "shapes" then looks up its spot in controller->parents. An accepted entry yields a
 * hole on the board and a draggable shape under that spot, tied together by one number: the hole's
 * index in _targetPositions is also the shape's Data.ParentNumber. The win score is set last, from
 * the entries that were really placed.
 */
#include "games/forms/forms_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "framework/drop_area.h"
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
    // The link to the hole: the third accepted shape gets 2 and belongs to _targetPositions[2].
    model->Data.ParentNumber = hole;
    model->Data.CustomZPosition = kInHoleZ;
    return model;
}

}  // namespace

void BuildFormsScene(engine::Scene&, const kit::LayoutNode& layout) {
    kit::GameScene scene = kit::MakeGameScene(
        layout, {.RootName = "Forms", .Mode = EGameMode::Forms, .Intro = ESoundName::Forms});
    GameObject* root = scene.Root;
    auto* controller = scene.AddDragController<FormsController>();
    kit::AddSpotsAndQueues<FormsParent>(controller, root, "Shapes", layout.Child("spots"),
                                        [](size_t k) { return "Queue" + std::to_string(k); });

    // Every shape has a hole of its own on the board.
    GameObject* board = GameObject::Create("Board", root);
    int placed = 0;
    for (const kit::LayoutNode& entry : layout.List("shapes")) {
        int spot = static_cast<int>(entry.Number("spot", 0));
        // Checked before anything is created, so a skipped entry leaves neither a hole without a
        // shape nor a gap in the hole numbers. With three spots, 0 to 2 pass, while 3 or -1 is
        // logged.
        if (spot < 0 || spot >= static_cast<int>(controller->parents.size())) {
            engine::Log::Error("[Forms] " + entry.Where() + " names no spot of the scene");
            continue;
        }
        // Read before the push_back below, so it equals the index this hole is about to get.
        const int hole = static_cast<int>(controller->_targetPositions.size());
        Vec2 at = ToWorld(entry.Vec2("hole", {0, 0}));
        GameObject* holeObject = GameObject::Create(entry.Text("name", "Hole" + std::to_string(hole)), board);
        holeObject->GetTransform().SetPosition({at.x, at.y, 0});
        // The hole, painted in the board, has its shape's outline.
        kit::AddDropArea(holeObject, DropArea::Centred(at, ToWorld(entry.Vec2("size", {150, 150}))),
                         controller->Bounds(), nullptr);
        controller->_targetPositions.push_back(holeObject);
        auto* parent = controller->parents[spot];
        parent->Models.push_back(MakeShape(controller, parent, entry, hole));
        // Counts accepted entries only: five entries with one bad spot give a win score of 4,
        // which the child can still reach.
        ++placed;
    }
    // The board is full at the win.
    controller->WinScoreFromGame = placed;

    kit::AddCast(scene);
}
