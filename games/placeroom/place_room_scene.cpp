#include "games/placeroom/place_room_scene.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "framework/drop_area.h"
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
    // The silhouette is where the child sees the thing belongs.
    kit::AddDropArea(place, DropArea::Centred(target, size), controller->Bounds(), place);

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

void BuildPlaceRoomScene(engine::Scene&, const kit::LayoutNode& layout) {
    kit::GameScene scene = kit::MakeGameScene(
        layout, {.RootName = "PlaceRoom", .Mode = EGameMode::PlaceRoom, .Intro = ESoundName::PlaceRoom});
    GameObject* root = scene.Root;
    auto* controller = scene.AddDragController<PlaceController>();

    // The one slot on the tray where every thing comes in turn.
    Vec2 slot = ToWorld(layout.Vec2("tray", {0, -418}));
    Vec2 slotSize = ToWorld(layout.Vec2("traySize", {170, 150}));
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

    kit::AddCast(scene);
}
