#include "games/placeroom/place_room_scene.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "games/placeroom/place_controller.h"
#include "kit/characters_kit.h"
#include "kit/game_scene_kit.h"
#include "kit/layout_file.h"
#include "kit/world_pieces.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

using kit::MakeSprite;
using kit::ToWorld;

constexpr float kPlaceZ = 5;
constexpr float kPlacedZ = 1;
// How far from its silhouette a thing may be let go and still count.
constexpr Vec2 kDropTolerance{0.7f, 0.7f};
constexpr float kIdleSecondsBeforeHint = 6;
constexpr Vec2 kDefaultSlot{0, -418};
constexpr Vec2 kDefaultSlotSize{170, 150};

// A thing of the room waiting (shrunk to nothing) on the tray, with its
// silhouette at its place in the room.
PlaceModel* MakeThing(PlaceController* controller, PlaceParent* things, GameObject* places,
                      const kit::LayoutNode& entry, int index, Vec2 slot, Vec2 slotSize) {
    const std::string name = entry.Text("name", "Thing" + std::to_string(index));
    Vec2 size = ToWorld(entry.Vec2("size", {100, 100}));
    Vec2 target = ToWorld(entry.Vec2("target", {0, 0}));
    GameObject* place =
        MakeSprite(places, name, entry.Text("place", ""), size, {target.x, target.y, kPlaceZ});
    place->SetActive(false);

    GameObject* o =
        MakeSprite(things->GetGameObject(), name, entry.Text("sprite", ""), size, {slot.x, slot.y, 0});
    o->GetTransform().SetLocalScale({0, 0, 0});
    auto* model = kit::AddDragPiece<PlaceModel>(o, controller, things->GetGameObject(), size);
    model->SpritePlace = place->GetComponent<engine::SpriteRenderer>();
    // Waiting on the tray, a thing is shrunk to fit the slot; picked up it
    // shows at its room size.
    float fit = std::min({1.0f, slotSize.x / size.x, slotSize.y / size.y});
    model->Data.CustomScale = {fit, fit};
    model->Data.CustomZPosition = kPlacedZ - 0.01f * static_cast<float>(index);
    model->Data.ParentNumber = 0;
    return model;
}

}  // namespace

void BuildPlaceRoomScene(engine::Scene&) {
    kit::LayoutNode layout = kit::LayoutFile::Load("pictures/placeroom/layout.json");
    kit::GameSceneSetup setup;
    setup.RootName = "PlaceRoom";
    setup.Picture = layout.Text("room", "pictures/placeroom/room.svg");
    setup.PictureName = "Room";
    setup.IdleSecondsBeforeHint = kIdleSecondsBeforeHint;
    kit::GameScene scene = kit::MakeGameScene(setup);
    GameObject* root = scene.Root;
    auto* controller =
        scene.AddDragController<PlaceController>(EGameMode::PlaceRoom, ESoundName::PlaceRoom, kDropTolerance);

    // One slot on the tray where every thing comes in turn: the middle one of the layout's.
    kit::LayoutNode slotList = layout.Child("startSlots");
    Vec2 slot = ToWorld(slotList.Vec2At(slotList.Size() / 2, kDefaultSlot));
    Vec2 slotSize = ToWorld(layout.Vec2("startSlotSize", kDefaultSlotSize));
    GameObject* start = GameObject::Create("StartSlot", root);
    start->GetTransform().SetPosition({slot.x, slot.y, 0});
    controller->_startPositions = {start};

    GameObject* places = GameObject::Create("Places", root);
    GameObject* thingsObject = GameObject::Create("Things", root);
    thingsObject->GetTransform().SetPosition({slot.x, slot.y, 0});
    auto* things = thingsObject->AddComponent<PlaceParent>();
    controller->parents = {things};

    int index = 0;
    for (const kit::LayoutNode& entry : layout.List("objects")) {
        PlaceModel* model = MakeThing(controller, things, places, entry, index++, slot, slotSize);
        things->Models.push_back(model);
        controller->_models.push_back(model);
    }
    controller->WinScoreFromGame = index;

    // Visitors come up right of the tray, clear of the thing waiting on it.
    kit::AddCharacters(scene,
                       {.Characters = {ECharacterType::Bear, ECharacterType::Cow2, ECharacterType::Pig,
                                       ECharacterType::MomCow, ECharacterType::Lisa, ECharacterType::Dog},
                        .JumpInX = {4.2f, 6.0f}});
}
