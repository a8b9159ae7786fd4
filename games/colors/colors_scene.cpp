#include "games/colors/colors_scene.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "framework/drop_area.h"
#include "games/colors/colors_controller.h"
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

// Depths: a thing in a basket sits behind the basket's front rim, so it looks
// inside; the rim is in front of it and behind whatever is being dragged.
constexpr float kBasketFrontZ = 0.5f;
constexpr float kInBasketZ = 1;

// The basket's front rim (world units): what it draws, and what its things rest along.
Vec2 FrontSize(const kit::LayoutNode& entry) {
    return ToWorld(entry.Vec2("frontSize", {300, 120}));
}

// A basket: the drop target, with its front rim drawn over what lands in it;
// a drop anywhere on the basket counts.
GameObject* MakeBasket(GameObject* baskets, const kit::LayoutNode& entry, int index, Vec2 tolerance) {
    const std::string name = entry.Text("name", "Basket" + std::to_string(index));
    Vec2 at = ToWorld(entry.Vec2("target", {0, 0}));
    GameObject* basket = GameObject::Create(name, baskets);
    basket->GetTransform().SetPosition({at.x, at.y, 0});
    Vec2 frontAt = at + ToWorld(entry.Vec2("frontOffset", {0, 0}));
    const Vec2 frontSize = FrontSize(entry);
    GameObject* front = MakeSprite(basket, "Front", entry.Text("front", ""), frontSize,
                                   {frontAt.x, frontAt.y, kBasketFrontZ});
    kit::AddDropArea(basket, DropArea::Centred(frontAt, frontSize), tolerance, front);
    return basket;
}

// A thing waiting (shrunk to nothing) on its colour's spot until its set comes.
ColorsModel* MakeThing(ColorsController* controller, ColorsController::Parent* parent,
                       const kit::LayoutNode& entry, int index) {
    GameObject* parentObject = parent->GetGameObject();
    Vec3 spot = parentObject->GetTransform().Position();
    Vec2 size = ToWorld(entry.Vec2("size", {160, 160}));
    GameObject* o = MakeSprite(parentObject, entry.Text("name", "Thing" + std::to_string(index)),
                               entry.Text("sprite", ""), size, {spot.x, spot.y, 0});
    o->GetTransform().SetLocalScale({0, 0, 0});
    auto* model = kit::AddDragPiece<ColorsModel>(o, controller, parentObject, size);
    model->Data.ParentNumber = static_cast<int>(entry.Number("basket", 0));
    // Later things land a hair in front of earlier ones in the same basket.
    model->Data.CustomZPosition = kInBasketZ - 0.01f * static_cast<float>(index);
    return model;
}

}  // namespace

void BuildColorsScene(engine::Scene&, const kit::LayoutNode& layout) {
    kit::GameScene scene = kit::MakeGameScene(
        layout, {.RootName = "Colors", .Mode = EGameMode::Colors, .Intro = ESoundName::Color});
    GameObject* root = scene.Root;
    auto* controller = scene.AddDragController<ColorsController>();

    GameObject* baskets = GameObject::Create("Baskets", root);
    int index = 0;
    for (const kit::LayoutNode& entry : layout.List("baskets")) {
        controller->_targetPositions.push_back(MakeBasket(baskets, entry, index++, controller->Bounds()));
        // Where its things rest side by side: by default, left, right and a
        // little lower in the middle, never higher than where they land.
        const float w = FrontSize(entry).x;
        std::vector<Vec2> rests = {{-0.22f * w, 0}, {0.22f * w, 0}, {0, -0.03f * w}};
        if (entry.Has("rests")) {
            rests.clear();
            const kit::LayoutNode list = entry.Child("rests");
            for (size_t i = 0; i < list.Size(); ++i) rests.push_back(ToWorld(list.Vec2At(i, {0, 0})));
        }
        controller->_restSpots.push_back(rests);
    }

    // One spot on the rug per colour, its things' queue named after the
    // colour; the colours trade spots with every new set.
    kit::AddSpotsAndQueues<ColorsParent>(
        controller, root, "Things", layout.Child("spots"), [controller](size_t k) {
            return k < controller->_targetPositions.size() ? controller->_targetPositions[k]->Name()
                                                           : std::string("Colour");
        });

    index = 0;
    for (const kit::LayoutNode& entry : layout.List("things")) {
        int basket = static_cast<int>(entry.Number("basket", 0));
        if (basket < 0 || basket >= static_cast<int>(controller->parents.size())) {
            engine::Log::Error("[Colors] " + entry.Where() + " names no basket of the scene");
            continue;
        }
        auto* parent = controller->parents[basket];
        parent->Models.push_back(MakeThing(controller, parent, entry, index++));
    }
    // A set is one thing of each colour.
    const int sets = static_cast<int>(layout.Number("sets", 3));
    controller->WinScoreFromGame = sets * static_cast<int>(controller->parents.size());

    kit::AddCast(scene);
}
