/*
 * Builds the Search scene: toys with their possible hiding spots, a front layer that partly covers
 * them, the askers with their anchor, and the speech bubble. Nothing is hidden or drawn by lot
 * here; the builder only fills the controller's lists and references, and SearchController picks
 * spots and an asker when it is enabled. Layers are separated by z, with smaller values nearer to
 * the viewer. The cast is added before the askers because their figures are made with the
 * character controller it returns.
 */
#include "games/search/search_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/search/search_controller.h"
#include "kit/characters_kit.h"
#include "kit/game_scene_kit.h"
#include "kit/layout_file.h"
#include "kit/world_pieces.h"
#include "presentation/character.h"
#include "presentation/character_controller.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

using kit::ToWorld;

// Depths, back to front: the garden (10), the toys, the grass in front of
// their spots, the character, its bubble.
constexpr float kToyZ = 0;
constexpr float kFrontZ = -0.5f;
constexpr float kCharacterZ = -1;
constexpr float kBubbleZ = -2;
// The smallest z in the scene, which puts the effects in front of the bubble as well.
constexpr float kEffectZ = -5;
constexpr int kDefaultWinScore = 6;

// Converts x and y from layout pixels to world units; z is already a world depth and passes
// through unchanged.
Vec3 ToWorld3(Vec2 px, float z = 0) {
    Vec2 w = ToWorld(px);
    return {w.x, w.y, z};
}

engine::SpriteRenderer* AddSprite(GameObject* o, const std::string& picture, Vec2 size) {
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->Sprite = picture;
    sprite->Size = size;
    return sprite;
}

SearchModel* MakeToy(SearchController* controller, GameObject* toys, GameObject* spots,
                     const kit::LayoutNode& entry) {
    const std::string name = entry.Text("name", "Toy");
    GameObject* o = GameObject::Create(name, toys);
    Vec2 size = ToWorld(entry.Vec2("size", {100, 100}));
    auto* toy = o->AddComponent<SearchModel>();
    toy->controller = controller;
    toy->CurrentSprite = AddSprite(o, entry.Text("sprite", ""), size);
    // Left enabled from the start, since a tap on a toy that is not wanted must also be noticed
    // and answered as a wrong move.
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->Size = size;
    toy->Collider = box;
    // The spots hang under their own object and not under the toy, so they stay put when the toy
    // is moved onto one of them.
    GameObject* own = GameObject::Create(name, spots);
    const kit::LayoutNode list = entry.Child("spots");
    for (size_t i = 0; i < list.Size(); ++i) {
        GameObject* spot = GameObject::Create("Spot" + std::to_string(i + 1), own);
        // The depth matters here, because the controller copies the spot's whole position to the
        // toy, z included.
        spot->GetTransform().SetPosition(ToWorld3(list.Vec2At(i, {0, 0}), kToyZ));
        toy->PlaceVariants.push_back(spot);
    }
    return toy;
}

// The asker is a figure of the shared cast (its skeleton, size and voices come
// from the cast table by its name); the game places it when it draws it.
AskingCharacter* MakeAsker(GameObject* holder, CharacterController* characters,
                           const kit::LayoutNode& entry) {
    const ECharacterType type = kit::CastMemberOf(entry, "name", ECharacterType::Bear);
    // The height is given in layout pixels and divided into world units; an entry without one gets
    // 300 pixels.
    Character* figure =
        kit::MakeCharacter(holder, characters, type, entry.Number("height", 300) / kit::kDesignPixelsPerUnit,
                           ToString(type), false);
    GameObject* o = figure->GetGameObject();
    auto* asker = o->AddComponent<AskingCharacter>();
    // Both askers wait inactive; PlaceCharacter activates the one it draws, and the other stays
    // out of sight.
    o->SetActive(false);
    return asker;
}

// Makes a holder at the bubble's depth, the bubble under it and the picture frame inside the
// bubble. The nesting lets the picture follow the bubble's place and scale.
BubbleController* MakeBubble(GameObject* root, const kit::LayoutNode& entry) {
    GameObject* holder = GameObject::Create("Bubbles", root);
    holder->GetTransform().SetPosition({0, 0, kBubbleZ});
    auto* controller = holder->AddComponent<BubbleController>();
    for (size_t i = 0; i < entry.Child("points").Size(); ++i)
        controller->_allPositionForBubbles.push_back(ToWorld3(entry.Child("points").Vec2At(i, {0, 0})));
    GameObject* bubble = GameObject::Create("Bubble", holder);
    AddSprite(bubble, entry.Text("sprite", "pictures/search/bubble.svg"),
              ToWorld(entry.Vec2("size", {320, 270})))
        ->SortingOrder = 20;
    // Without any points the bubble stays at the holder's origin.
    if (!controller->_allPositionForBubbles.empty())
        bubble->GetTransform().SetLocalPosition(controller->_allPositionForBubbles[0]);
    // Scaled to nothing, and the picture with it, until the first question shows the bubble.
    bubble->GetTransform().SetLocalScale({0, 0, 0});
    GameObject* picture = GameObject::Create("Picture", bubble);
    // The small negative z puts the picture just in front of the bubble: at full scale -2.01
    // against -2.
    picture->GetTransform().SetLocalPosition(ToWorld3(entry.Vec2("pictureOffset", {0, 0}), -0.01f));
    engine::SpriteRenderer* inside = AddSprite(picture, "", ToWorld(entry.Vec2("pictureBox", {170, 150})));
    inside->SortingOrder = 21;
    // The bubble and its inner sprite must share an index in these two lists; the controller
    // addresses both as kBubble, which is 0.
    controller->_bubbles.push_back(bubble);
    controller->_inBubblesSprite.push_back(inside);
    return controller;
}

}  // namespace

void BuildSearchScene(engine::Scene&, const kit::LayoutNode& layout) {
    kit::GameScene scene = kit::MakeGameScene(
        layout,
        {.RootName = "Search", .Mode = EGameMode::Search, .Intro = ESoundName::Search, .SearchHint = true});
    GameObject* root = scene.Root;
    auto* controller = scene.AddTapController<SearchController>(kEffectZ);
    // Each question uses up one toy, so the default score of 6 needs at least six entries in
    // "items".
    controller->WinScoreFromGame = static_cast<int>(layout.Number("winScore", kDefaultWinScore));

    GameObject* toys = GameObject::Create("Toys", root);
    GameObject* spots = GameObject::Create("Spots", root);
    for (const kit::LayoutNode& entry : layout.List("items"))
        controller->_models.push_back(MakeToy(controller, toys, spots, entry));

    // The picture's front part, drawn over the toys so that each is partly tucked in.
    GameObject* front = GameObject::Create("FrontGrass", root);
    front->GetTransform().SetPosition({0, 0, kFrontZ});
    // Takes the size of the garden picture, so the two layers cover the same area and line up.
    AddSprite(front, layout.Text("front", ""), scene.Picture->GetComponent<engine::SpriteRenderer>()->Size);

    GameObject* anchor = GameObject::Create("CharacterAnchor", root);
    // The anchor carries the character's depth, and PlaceCharacter moves the drawn figure to it.
    anchor->GetTransform().SetPosition(ToWorld3(layout.Vec2("anchor", {-750, -470}), kCharacterZ));
    controller->_parentForCharacter = anchor;
    // The asker is one of the cast, its figure held by the scene's character
    // manager; the layout's cast only peeks in, clear of every hiding spot.
    CharacterController* characters = kit::AddCast(scene);
    GameObject* holder = GameObject::Create("Askers", root);
    // The order of the entries counts: the first gets the placement that lifts the anchor, the
    // second the turned one. Only these two can be drawn, so a third entry would stay inactive.
    for (const kit::LayoutNode& entry : layout.List("askers"))
        controller->_characters.push_back(MakeAsker(holder, characters, entry));
    controller->_bubbleController = MakeBubble(root, layout.Child("bubble"));
}
