#include "games/sizes/sizes_scene.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "framework/drop_area.h"
#include "games/sizes/sizes_controller.h"
#include "kit/characters_kit.h"
#include "kit/game_scene_kit.h"
#include "kit/layout_file.h"
#include "kit/world_pieces.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

using kit::ToWorld;

constexpr float kPadZ = 1;
constexpr float kPlacedZ = -1;
constexpr int kSetSize = SizesController::kSetSize;

// A holder of one set: five places in a row, each with a soft mark that grows
// with the size of what belongs there. The marks are round, so they read the
// same in a turned holder.
GameObject* MakeHolder(GameObject* shelf, const kit::LayoutNode& layout, int index,
                       std::vector<engine::Ref<GameObject>>& places) {
    GameObject* holder = GameObject::Create("Holder" + std::to_string(index + 1), shelf);
    Vec2 at = ToWorld(layout.Child("holders").Vec2At(static_cast<size_t>(index), {0, 0}));
    holder->GetTransform().SetPosition({at.x, at.y, 0});
    const kit::LayoutNode offsets = layout.Child("placeOffsets");
    const std::string pad = layout.Text("placeMark", "");
    const kit::LayoutNode padSizes = layout.Child("placeMarkSizes");
    for (int j = 0; j < kSetSize; ++j) {
        GameObject* place = GameObject::Create("Place" + std::to_string(j + 1), holder);
        Vec2 off = ToWorld(offsets.Vec2At(static_cast<size_t>(j), {140.0f * (j - 2), 0}));
        place->GetTransform().SetLocalPosition({off.x, off.y, 0});
        GameObject* mark = GameObject::Create("Mark", place);
        mark->GetTransform().SetLocalPosition({0, 0, kPadZ});
        auto* sprite = mark->AddComponent<engine::SpriteRenderer>();
        sprite->Sprite = pad;
        sprite->Size = ToWorld(padSizes.Vec2At(static_cast<size_t>(j), {120, 30}));
        places.push_back(place);
    }
    return holder;
}

// One object of a set: its pivot at its foot, the picture and the collider
// above it; invisible and untouchable until its set is shown.
SizesModel* MakeObject(SizesController* controller, SizesParent* set, const kit::LayoutNode& entry, int j,
                       const std::vector<engine::Ref<GameObject>>& places) {
    const std::string name = entry.Text("item", "Toy") + std::to_string(j + 1);
    GameObject* o = GameObject::Create(name, set->GetGameObject());
    const Vec2 size = ToWorld(entry.Child("sizes").Vec2At(static_cast<size_t>(j), {100, 100}));
    GameObject* picture = GameObject::Create("Picture", o);
    picture->GetTransform().SetLocalPosition({0, size.y / 2, 0});
    auto* sprite = picture->AddComponent<engine::SpriteRenderer>();
    sprite->Sprite = entry.Text("sprite", "");
    sprite->Size = size;
    sprite->Tint.a = 0;
    auto* model = kit::AddDragPiece<SizesModel>(o, controller, set->GetGameObject(), size);
    model->CurrentSprite = sprite;
    model->Places = places;
    model->Data.CustomZPosition = kPlacedZ;
    model->Collider->Offset = {0, size.y / 2};
    model->Collider->SetEnabled(false);
    // Its place as the child sees it: the mark and the room above it where
    // the object stands once there (its foot is what is let go).
    if (j < static_cast<int>(places.size()) && places[static_cast<size_t>(j)]) {
        GameObject* place = places[static_cast<size_t>(j)].Get();
        GameObject* mark = place->FindChild("Mark");
        const engine::Vec3 at = place->GetTransform().Position();
        engine::Rect seen{at.x - size.x / 2, at.y, size.x, size.y};
        if (mark)
            if (auto* pad = mark->GetComponent<engine::SpriteRenderer>())
                seen = DropArea::Around(seen, DropArea::Centred(at.XY(), pad->Size));
        kit::AddDropArea(place, seen, controller->Bounds(), mark);
    }
    return model;
}

}  // namespace

void BuildSizesScene(engine::Scene&, const kit::LayoutNode& layout) {
    kit::GameScene scene = kit::MakeGameScene(
        layout, {.RootName = "Sizes", .Mode = EGameMode::Sizes, .Intro = ESoundName::Size});
    GameObject* root = scene.Root;
    auto* controller = scene.AddDragController<SizesController>();

    GameObject* floor = GameObject::Create("StartPlaces", root);
    const kit::LayoutNode starts = layout.Child("spots");
    for (size_t i = 0; i < starts.Size(); ++i) {
        Vec2 at = ToWorld(starts.Vec2At(i, {0, -400}));
        GameObject* start = GameObject::Create("Start" + std::to_string(i + 1), floor);
        start->GetTransform().SetPosition({at.x, at.y, 0});
        controller->_startPositions.push_back(start);
    }

    GameObject* shelf = GameObject::Create("Shelf", root);
    GameObject* toys = GameObject::Create("Toys", root);
    int index = 0;
    for (const kit::LayoutNode& entry : layout.List("sets")) {
        std::vector<engine::Ref<GameObject>> places;
        controller->_parentPlaces.push_back(MakeHolder(shelf, layout, index, places));
        GameObject* setObject =
            GameObject::Create(entry.Text("name", "Set" + std::to_string(index + 1)), toys);
        auto* set = setObject->AddComponent<SizesParent>();
        for (int j = 0; j < kSetSize; ++j)
            set->Models.push_back(MakeObject(controller, set, entry, j, places));
        controller->_parentses.push_back(set);
        ++index;
    }
    // Five right drops a set; the scene holds enough sets for its win score.
    const int most = kSetSize * index;
    controller->WinScoreFromGame = std::min(most, static_cast<int>(layout.Number("winScore", most)));

    kit::AddCast(scene);
}
