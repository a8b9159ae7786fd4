#include "games/sorting/sorting_scene.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/game_object.h"
#include "engine/input/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "framework/drop_area.h"
#include "games/sorting/sorting_controller.h"
#include "kit/characters_kit.h"
#include "kit/game_scene_kit.h"
#include "kit/layout_file.h"
#include "kit/world_pieces.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

using kit::ToWorld;

// Depths, farthest first: the cabinets, what is inside them, their doors, the
// sign on a closed door; the foods stand in front of all of it.
constexpr float kBodyZ = 6;
constexpr float kInsideZ = 5.5f;
constexpr float kDoorZ = 5;
constexpr float kMarkZ = 4.5f;
constexpr float kStoredZ = 3;
constexpr int kDefaultWinScore = 8;
// The two kinds of storage, in the order of the layout's targets.
constexpr Tags kKinds[] = {Tags::fridge, Tags::cupboard};

engine::SpriteRenderer* MakeSprite(GameObject* parent, const std::string& name, const kit::LayoutNode& entry,
                                   float z) {
    GameObject* o = GameObject::Create(name, parent);
    Vec2 at = ToWorld(entry.Vec2("pos", {0, 0}));
    o->GetTransform().SetPosition({at.x, at.y, z});
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->Sprite = entry.Text("sprite", "");
    sprite->Size = ToWorld(entry.Vec2("size", {100, 100}));
    return sprite;
}

engine::Color TintOf(const kit::LayoutNode& entry, const std::string& key, engine::Color fallback) {
    const kit::LayoutNode tint = entry.Child(key);
    return {tint.Number("r", fallback.r), tint.Number("g", fallback.g), tint.Number("b", fallback.b),
            fallback.a};
}

// A storage target: its body, the inside seen while a food is held and the
// sign on its closed door, all lit by the hover colouring of its trigger area.
TargetColorController* MakeTarget(GameObject* root, const kit::LayoutNode& entry, Tags tag) {
    GameObject* o = GameObject::Create(entry.Text("name", ToString(tag)), root);
    Vec2 at = ToWorld(entry.Vec2("pos", {0, 0}));
    o->GetTransform().SetPosition({at.x, at.y, kBodyZ});
    auto* target = o->AddComponent<TargetColorController>();
    target->Tag = tag;
    auto* area = o->AddComponent<engine::BoxCollider2D>();
    area->IsTrigger = true;
    area->Size = ToWorld(entry.Vec2("area", {300, 600}));
    target->_targetSprites = {MakeSprite(o, "Body", entry.Child("body"), kBodyZ),
                              MakeSprite(o, "Inside", entry.Child("inside"), kInsideZ),
                              MakeSprite(o, "Sign", entry.Child("sign"), kMarkZ)};
    target->_correctColor = TintOf(entry, "rightTint", target->_correctColor);
    target->_incorrectColor = TintOf(entry, "wrongTint", target->_incorrectColor);
    target->Pick(false);
    return target;
}

SortingModel* MakeFood(SortingController* controller, GameObject* foods, const kit::LayoutNode& entry,
                       int index, Vec2 storedScale) {
    const std::string name = entry.Text("name", "Food" + std::to_string(index));
    GameObject* o = GameObject::Create(name, foods);
    const int target = static_cast<int>(entry.Number("target", 0));
    if (target != 0 && target != 1)
        engine::Log::Error("[Sorting] " + entry.Where() +
                           " names no target of the scene; it goes to the first");
    const Tags tag = target == 1 ? Tags::cupboard : Tags::fridge;
    o->SetTag(ToString(tag));
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->Sprite = entry.Text("sprite", "");
    sprite->Size = ToWorld(entry.Vec2("size", {140, 140}));
    auto* model = kit::AddDragPiece<SortingModel>(o, controller, foods, sprite->Size);
    model->Data.ParentNumber = static_cast<int>(tag);
    model->Data.CustomZPosition = kStoredZ;
    model->CustomFinalScale = storedScale;
    model->Collider->SetEnabled(false);  // touchable only once it has reached the table
    return model;
}

}  // namespace

void BuildSortingScene(engine::Scene&, const kit::LayoutNode& layout) {
    kit::GameScene scene = kit::MakeGameScene(
        layout, {.RootName = "Sorting", .Mode = EGameMode::Sorting, .Intro = ESoundName::Sort});
    GameObject* root = scene.Root;
    auto* controller = scene.AddDragController<SortingController>();

    // Two targets: a food's ParentNumber is the number of its target.
    const std::vector<kit::LayoutNode> targets = layout.List("targets");
    if (targets.size() != 2)
        engine::Log::Error("[Sorting] " + layout.Where() + " has " + std::to_string(targets.size()) +
                           " targets; the game sorts into two");
    const size_t count = std::min(targets.size(), std::size(kKinds));
    for (size_t i = 0; i < count; ++i) {
        TargetColorController* target = MakeTarget(root, targets[i], kKinds[i]);
        // A food counts let go anywhere on the fridge or the cupboard.
        engine::SpriteRenderer* body = target->_targetSprites[0].Get();
        kit::AddDropArea(target->GetGameObject(),
                         DropArea::Centred(body->GetTransform().Position().XY(), body->Size),
                         controller->Bounds(), body->GetGameObject());
        controller->_targetColorController.push_back(target);
        controller->_targetPositions.push_back(target->GetGameObject());
    }
    // The closed doors first, then the open ones, drawn only while a food is held.
    GameObject* doors = GameObject::Create("Doors", root);
    for (const char* state : {"Closed", "Open"}) {
        for (size_t i = 0; i < count; ++i) {
            const std::string name = controller->_targetPositions[i]->Name() + state;
            engine::SpriteRenderer* door =
                MakeSprite(doors, name, targets[i].Child(std::string("door") + state), kDoorZ);
            door->SetEnabled(std::string(state) == "Closed");
            controller->_doors.push_back(door);
        }
    }

    // Spot 0 receives each new food; a food dropped wrong goes back to the
    // spot of its own target's number, so the table has two.
    GameObject* places = GameObject::Create("StartPlaces", root);
    const kit::LayoutNode placeList = layout.Child("spots");
    for (size_t i = 0; i < placeList.Size(); ++i) {
        Vec2 at = ToWorld(placeList.Vec2At(i, {0, -200}));
        GameObject* place = GameObject::Create("Place" + std::to_string(i), places);
        place->GetTransform().SetPosition({at.x, at.y, 0});
        controller->_startPositions.push_back(place);
    }

    // The foods wait out of sight and come up one at a time.
    GameObject* foodsObject = GameObject::Create("Foods", root);
    Vec2 waiting = ToWorld(layout.Vec2("waiting", {0, -760}));
    foodsObject->GetTransform().SetPosition({waiting.x, waiting.y, 0});
    auto* foods = foodsObject->AddComponent<MovementObjectParent<SortingController, SortingModel>>();
    controller->parents = {foods};
    // A stored food shrinks onto its shelf (it is hidden at once, but keeps the size).
    const float stored = layout.Number("storedScale", 0.6f);
    int index = 0;
    for (const kit::LayoutNode& entry : layout.List("foods")) {
        SortingModel* model = MakeFood(controller, foodsObject, entry, index++, {stored, stored});
        foods->Models.push_back(model);
        controller->_models.push_back(model);
    }
    controller->WinScoreFromGame =
        std::min(index, static_cast<int>(layout.Number("winScore", kDefaultWinScore)));

    kit::AddCast(scene);
}
