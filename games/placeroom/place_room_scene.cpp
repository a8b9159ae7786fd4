#include "games/placeroom/place_room_scene.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/input/box_collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "games/placeroom/place_controller.h"
#include "shell/camera_manager.h"
#include "presentation/tutor_controller.h"
#include "presentation/win_window_controller.h"
#include "scenes/bare_game_scene.h"
#include "scenes/presentation_prefabs.h"
#include "scenes/ui_factory.h"
#include "shell/game_scene_music_manager.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// The room is drawn for 1920x1080 design pixels; the world has 100 of them per unit.
constexpr float kPixelsPerUnit = 100;
constexpr float kRoomZ = 10;
constexpr float kPlaceZ = 5;
constexpr float kPlacedZ = 1;
// How far from its silhouette a thing may be let go and still count.
constexpr Vec2 kDropTolerance{0.7f, 0.7f};
constexpr float kIdleSecondsBeforeHint = 6;

Vec2 ToWorld(Vec2 px) { return {px.x / kPixelsPerUnit, px.y / kPixelsPerUnit}; }

Vec2 ReadVec2(const nlohmann::json& j) {
    return j.is_array() && j.size() == 2 ? Vec2{j[0].get<float>(), j[1].get<float>()} : Vec2{};
}

GameObject* MakeSprite(GameObject* parent, const std::string& name, const std::string& picture, Vec2 size, Vec3 at) {
    GameObject* o = GameObject::Create(name, parent);
    o->GetTransform().SetPosition(at);
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->Sprite = picture;
    sprite->Size = size;
    return o;
}

GameObject* MakeDropEffect(GameObject* parent) {
    auto* burst = scenes::MakeBurstTemplate(parent, "DropEffect", 1 / kPixelsPerUnit, "pictures/ui/particle_star.svg");
    burst->SortingOrder = 50;
    return burst->GetGameObject();
}

}  // namespace

void BuildPlaceRoomScene(engine::Scene&) {
    auto text = engine::Resources::ReadFile(engine::Resources::PathOf("pictures/placeroom/layout.json"));
    nlohmann::json layout = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!layout.is_object() || !layout.contains("objects")) {
        engine::Log::Error("Place room layout is missing or broken; the room stays empty");
        layout = {{"objects", nlohmann::json::array()}, {"startSlots", {{0, -418}}}};
    }

    GameObject* camera = scenes::MakeCamera("Main Camera", 5.4f, {0.99f, 0.93f, 0.86f, 1});
    GameObject::Create("MusicManager")->AddComponent<GameSceneMusicManager>()->PlayList = PlayListNames::Gameplay;
    GameObject* root = GameObject::Create("PlaceRoom");
    GameObject* room =
        MakeSprite(root, "Room", layout.value("room", "pictures/placeroom/room.svg"), {19.2f, 10.8f}, {0, 0, kRoomZ});
    // The room fills the screen whatever its shape.
    auto* fit = root->AddComponent<CameraManager>();
    fit->_cameraBounds = room->GetComponent<engine::SpriteRenderer>();
    fit->_camera = {camera->GetComponent<engine::Camera>()};

    auto* controller = root->AddComponent<PlaceController>();
    controller->Mode = EGameMode::PlaceRoom;
    controller->SoundNameForStart = ESoundName::PlaceRoom;
    controller->_bounds = kDropTolerance;
    controller->_scaleFromObject = {1, 1};
    controller->CustomScaleParticle = {1, 1};
    controller->_zPositionMultipleForParticle = -5;
    controller->_particleForModel = MakeDropEffect(root);

    // One slot on the tray where every thing comes in turn.
    Vec2 slotPx = layout.contains("startSlots") ? ReadVec2(layout["startSlots"][layout["startSlots"].size() / 2])
                                                : Vec2{0, -418};
    Vec2 slotSize = ToWorld(layout.contains("startSlotSize") ? ReadVec2(layout["startSlotSize"]) : Vec2{170, 150});
    Vec2 slot = ToWorld(slotPx);
    GameObject* start = GameObject::Create("StartSlot", root);
    start->GetTransform().SetPosition({slot.x, slot.y, 0});
    controller->_startPositions = {start};

    GameObject* places = GameObject::Create("Places", root);
    GameObject* thingsObject = GameObject::Create("Things", root);
    thingsObject->GetTransform().SetPosition({slot.x, slot.y, 0});
    auto* things = thingsObject->AddComponent<PlaceParent>();
    controller->parents = {things};

    int index = 0;
    for (const auto& entry : layout["objects"]) {
        const std::string name = entry.value("name", "Thing" + std::to_string(index));
        Vec2 size = ToWorld(ReadVec2(entry["size"]));
        Vec2 target = ToWorld(ReadVec2(entry["target"]));
        GameObject* place = MakeSprite(places, name, entry.value("place", ""), size, {target.x, target.y, kPlaceZ});
        place->SetActive(false);

        GameObject* o = MakeSprite(thingsObject, name, entry.value("sprite", ""), size, {slot.x, slot.y, 0});
        o->GetTransform().SetLocalScale({0, 0, 0});
        auto* model = o->AddComponent<PlaceModel>();
        model->controller = controller;
        model->SpritePlace = place->GetComponent<engine::SpriteRenderer>();
        model->DefaultParent = thingsObject;
        // Waiting on the tray, a thing is shrunk to fit the slot; picked up it
        // shows at its room size.
        float fit = std::min({1.0f, slotSize.x / size.x, slotSize.y / size.y});
        model->Data.CustomScale = {fit, fit};
        model->Data.CustomZPosition = kPlacedZ - 0.01f * index;
        model->Data.ParentNumber = 0;
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        box->Size = size;
        model->Collider = box;
        things->Models.push_back(model);
        controller->_models.push_back(model);
        ++index;
    }
    controller->WinScoreFromGame = index;

    GameObject* canvas = scenes::MakeCanvas("Game");
    scenes::MakeBackButton(canvas);
    controller->BackButton = canvas->FindChild("BackButton");
    engine::Ref<PlaceController> game(controller);
    WinWindowController* window = scenes::MakeWinWindow(canvas, [game] {
        if (game) game->ClickContinueAfterShowWindow();
    });
    controller->WinWindow = window->GetGameObject();
    controller->_tutorController = scenes::MakeTutorController(nullptr, kIdleSecondsBeforeHint);
}
