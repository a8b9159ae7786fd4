#include "games/sorting/sorting_scene.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/input/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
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
constexpr float kIdleSecondsBeforeHint = 6;
constexpr int kDefaultWinScore = 8;
// A stored food shrinks onto its shelf (it is hidden at once, but keeps the size).
constexpr Vec2 kStoredScale{0.6f, 0.6f};
constexpr const char* kLayout = "pictures/sorting/layout.json";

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
    target->Pick(false);
    return target;
}

SortingModel* MakeFood(SortingController* controller, GameObject* foods, const kit::LayoutNode& entry,
                       int index) {
    const std::string name = entry.Text("name", "Food" + std::to_string(index));
    GameObject* o = GameObject::Create(name, foods);
    const Tags tag = entry.Text("tag", "fridge") == "cupboard" ? Tags::cupboard : Tags::fridge;
    o->SetTag(ToString(tag));
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->Sprite = entry.Text("sprite", "");
    sprite->Size = ToWorld(entry.Vec2("size", {140, 140}));
    auto* model = kit::AddDragPiece<SortingModel>(o, controller, foods, sprite->Size);
    model->Data.ParentNumber = static_cast<int>(tag);
    model->Data.CustomZPosition = kStoredZ;
    model->CustomFinalScale = kStoredScale;
    model->Collider->SetEnabled(false);  // touchable only once it has reached the table
    return model;
}

}  // namespace

void BuildSortingScene(engine::Scene&) {
    kit::LayoutNode layout = kit::LayoutFile::Load(kLayout);
    kit::GameSceneSetup setup;
    setup.RootName = "Sorting";
    setup.Picture = layout.Text("kitchen", "pictures/sorting/kitchen.svg");
    setup.PictureName = "Kitchen";
    setup.IdleSecondsBeforeHint = kIdleSecondsBeforeHint;
    kit::GameScene scene = kit::MakeGameScene(setup);
    GameObject* root = scene.Root;
    auto* controller = scene.AddDragController<SortingController>(
        EGameMode::Sorting, ESoundName::Sort, ToWorld(layout.Vec2("dropTolerance", {170, 320})));

    // Target 0 is the fridge, target 1 the cupboard: a food's ParentNumber is its kind.
    const kit::LayoutNode targets = layout.Child("targets");
    TargetColorController* fridge = MakeTarget(root, targets.Child("fridge"), Tags::fridge);
    TargetColorController* cupboard = MakeTarget(root, targets.Child("cupboard"), Tags::cupboard);
    controller->_targetColorController = {fridge, cupboard};
    controller->_targetPositions = {fridge->GetGameObject(), cupboard->GetGameObject()};

    GameObject* doors = GameObject::Create("Doors", root);
    controller->_doors = {
        MakeSprite(doors, "FridgeClosed", targets.Child("fridge").Child("doorClosed"), kDoorZ),
        MakeSprite(doors, "CupboardClosed", targets.Child("cupboard").Child("doorClosed"), kDoorZ),
        MakeSprite(doors, "FridgeOpen", targets.Child("fridge").Child("doorOpen"), kDoorZ),
        MakeSprite(doors, "CupboardOpen", targets.Child("cupboard").Child("doorOpen"), kDoorZ)};
    controller->_doors[2]->SetEnabled(false);
    controller->_doors[3]->SetEnabled(false);

    // Place 0 receives each new food; a food dropped wrong goes back to the
    // place of its own kind's number, so the table has two.
    GameObject* places = GameObject::Create("StartPlaces", root);
    const kit::LayoutNode placeList = layout.Child("startPlaces");
    for (size_t i = 0; i < placeList.Size(); ++i) {
        Vec2 at = ToWorld(placeList.Vec2At(i, {0, -200}));
        GameObject* place = GameObject::Create("Place" + std::to_string(i), places);
        place->GetTransform().SetPosition({at.x, at.y, 0});
        controller->_startPositions.push_back(place);
    }

    // The foods wait out of sight below the table and come up one at a time.
    GameObject* foodsObject = GameObject::Create("Foods", root);
    Vec2 waiting = ToWorld(layout.Vec2("waiting", {0, -760}));
    foodsObject->GetTransform().SetPosition({waiting.x, waiting.y, 0});
    auto* foods = foodsObject->AddComponent<MovementObjectParent<SortingController, SortingModel>>();
    controller->parents = {foods};
    int index = 0;
    for (const kit::LayoutNode& entry : layout.List("foods")) {
        SortingModel* model = MakeFood(controller, foodsObject, entry, index++);
        foods->Models.push_back(model);
        controller->_models.push_back(model);
    }
    controller->WinScoreFromGame =
        std::min(index, static_cast<int>(layout.Number("winScore", kDefaultWinScore)));

    // Onlookers outside the fridge and the cupboard (clear of their open
    // doors); the visitor comes up between them, below the waiting food.
    kit::AddCharacters(scene, {.Characters = {ECharacterType::Cow2, ECharacterType::Rabbit,
                                              ECharacterType::Bear, ECharacterType::Cat, ECharacterType::Dog},
                               .VisitorHeight = 2.8f,
                               .JumpInX = {-0.8f, 0.8f}});
}
