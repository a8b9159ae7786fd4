#include "games/food/food_scene.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "framework/drop_area.h"
#include "games/food/foods_controller.h"
#include "kit/characters_kit.h"
#include "kit/game_scene_kit.h"
#include "kit/layout_file.h"
#include "kit/world_pieces.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

using kit::ToWorld;

constexpr float kGuestZ = 1;
constexpr float kGivenZ = -1;
constexpr float kBubbleZ = -2;
constexpr int kBubbleOrder = 20;
// Where on the guest a food goes: a little below the middle of its height.
constexpr float kMouthAt = 0.45f;
constexpr float kHeadAt = 0.85f;
// How far a guest's idle movement takes its outline, as a share of its height.
constexpr float kFigureSway = 0.06f;

// Puts the picture on the given object and returns the renderer, which bubbles and foods keep a
// pointer to. The kit's function of the same name makes a child object instead, so it is not
// imported here.
engine::SpriteRenderer* MakeSprite(GameObject* o, const std::string& picture, Vec2 size, int order = 0) {
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->Sprite = picture;
    sprite->Size = size;
    sprite->SortingOrder = order;
    return sprite;
}

// What the bubble and food builders need to know of a guest; feet and height are in world units.
struct Guest {
    Character* character = nullptr;
    Vec2 feet;
    float height = 3;
};

// A guest's bubble rests hidden at its head and flies up to its place.
void MakeBubble(BubbleController* bubbles, const kit::LayoutNode& layout, const kit::LayoutNode& entry,
                const Guest& guest) {
    Vec2 at = ToWorld(entry.Vec2("bubble", {0, 330}));
    Vec3 head{guest.feet.x, guest.feet.y + guest.height * kHeadAt, kBubbleZ};
    GameObject* o =
        GameObject::Create(guest.character->GetGameObject()->Name() + "Bubble", bubbles->GetGameObject());
    o->GetTransform().SetLocalPosition(head);
    o->GetTransform().SetLocalScale({0, 0, 0});
    MakeSprite(o, layout.Text("bubble", "pictures/food/bubble.svg"),
               ToWorld(layout.Vec2("bubbleSize", {240, 230})), kBubbleOrder);
    GameObject* inside = GameObject::Create("Food", o);
    const Vec2 offset = ToWorld(layout.Vec2("bubbleFoodOffset", {0, 12}));
    inside->GetTransform().SetLocalPosition({offset.x, offset.y, 0});
    auto* picture =
        MakeSprite(inside, "", ToWorld(layout.Vec2("bubbleFoodSize", {150, 150})), kBubbleOrder + 1);
    bubbles->_bubbles.push_back(o);
    bubbles->_inBubblesSprite.push_back(picture);
    bubbles->_allPositionForBubbles.insert(
        bubbles->_allPositionForBubbles.end(),
        {head, Vec3{head.x - 0.25f, head.y + 0.6f, kBubbleZ}, Vec3{at.x + 0.2f, at.y - 0.25f, kBubbleZ},
         Vec3{at.x, at.y, kBubbleZ}});
}

FoodsModel* MakeFood(FoodsController* controller, FoodsParent* container, const kit::LayoutNode& entry,
                     const Guest& guest, int guestIndex, int index) {
    Vec2 size = ToWorld(entry.Vec2("size", {160, 160}));
    GameObject* o =
        GameObject::Create(entry.Text("name", "Food" + std::to_string(index)), container->GetGameObject());
    o->GetTransform().SetLocalScale({0, 0, 0});
    auto* sprite = MakeSprite(o, entry.Text("sprite", ""), size);
    auto* food = kit::AddDragPiece<FoodsModel>(o, controller, container->GetGameObject(), size);
    food->CurrentSprite = sprite;
    food->Character = guest.character->Animation;
    food->Data.ParentNumber = guestIndex;
    food->Data.CustomZPosition = kGivenZ;
    return food;
}

}  // namespace

void BuildFoodScene(engine::Scene&, const kit::LayoutNode& layout) {
    kit::GameScene scene =
        kit::MakeGameScene(layout, {.RootName = "Food", .Mode = EGameMode::Food, .Intro = ESoundName::Food});
    GameObject* root = scene.Root;
    auto* controller = scene.AddDragController<FoodsController>();

    // A visitor now and then from the cast not at the meal; the guests are
    // seated by the game, so the layout's cast has no onlookers.
    CharacterController* characters = kit::AddCast(scene);
    // Which guest a wrong drop landed on: around its feet, up to its head.
    const Vec2 reach = ToWorld(layout.Vec2("guestReach", {150, 320}));
    characters->_bounds = reach;
    controller->_characterController = characters;

    auto* bubbles = GameObject::Create("Bubbles", root)->AddComponent<BubbleController>();
    controller->_bubbleController = bubbles;
    GameObject* guests = GameObject::Create("Guests", root);
    GameObject* places = GameObject::Create("Places", root);
    GameObject* foods = GameObject::Create("Foods", root);

    int guestIndex = 0, foodIndex = 0, perGuest = -1;
    for (const kit::LayoutNode& entry : layout.List("guests")) {
        const ECharacterType type = kit::CastMemberOf(entry, "type", ECharacterType::Bear);
        const std::string typeName = ToString(type);
        Guest guest;
        guest.feet = ToWorld(entry.Vec2("feet", {0, -150}));
        guest.height = entry.Number("height", 330) / kit::kDesignPixelsPerUnit;
        guest.character = kit::MakeCharacter(guests, characters, type, guest.height, typeName, false);
        guest.character->GetTransform().SetPosition({guest.feet.x, guest.feet.y, kGuestZ});
        characters->_foodCharacters.push_back(guest.character);
        MakeBubble(bubbles, layout, entry, guest);

        GameObject* place = GameObject::Create(typeName, places);
        place->GetTransform().SetPosition({guest.feet.x, guest.feet.y + guest.height * kMouthAt, kGivenZ});
        // A food counts given anywhere on its guest, within the reach that
        // tells which guest a wrong one went to.
        // The figure as it stands, with room for how it moves while it waits.
        engine::Rect figure = kit::FigureBounds(guest.character);
        const float sway = figure.H * kFigureSway;
        figure = {figure.X - sway, figure.Y - sway, figure.W + 2 * sway, figure.H + 2 * sway};
        kit::AddDropArea(
            place,
            DropArea::Around({guest.feet.x - reach.x, guest.feet.y, 2 * reach.x, guest.height}, figure),
            controller->Bounds(), guest.character->GetGameObject());
        controller->_targetPositions.push_back(place);
        Vec2 slot = ToWorld(entry.Vec2("spot", {0, -405}));
        GameObject* start = GameObject::Create("Start" + std::to_string(guestIndex), root);
        start->GetTransform().SetPosition({slot.x, slot.y, 0});
        controller->_startPositions.push_back(start);

        GameObject* containerObject = GameObject::Create(typeName + "Foods", foods);
        containerObject->GetTransform().SetPosition({slot.x, slot.y, 0});
        auto* container = containerObject->AddComponent<FoodsParent>();
        std::vector<kit::LayoutNode> list = entry.List("foods");
        for (const kit::LayoutNode& f : list)
            container->Models.push_back(MakeFood(controller, container, f, guest, guestIndex, foodIndex++));
        // Every guest asks once per set, so the lists must be equally long.
        if (perGuest >= 0 && perGuest != static_cast<int>(list.size()))
            engine::Log::Error("[Food] " + entry.Where() +
                               " lists another number of foods than the first guest");
        if (perGuest < 0 || static_cast<int>(list.size()) < perGuest)
            perGuest = static_cast<int>(list.size());
        controller->parents.push_back(container);
        ++guestIndex;
    }
    // Every food of the meal is eaten once.
    controller->WinScoreFromGame = guestIndex * std::max(perGuest, 0);
}
