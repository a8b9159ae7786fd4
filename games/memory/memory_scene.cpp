/*
 * Turns the layout into sets of toys, each toy with its own row of choice pictures, and hands the
 * sets to the controller. Everything is built up front in a resting state: toys are transparent,
 * choices are inactive and the colliders of both are off, so the game code must reveal and enable
 * what a step needs. The rows hang under a separate "Choices" object instead of under their toys,
 * so a toy can move without dragging its choices along. All toys share the same slot positions and
 * the same choice box.
 */
#include "games/memory/memory_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/input/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/memory/memory_controller.h"
#include "kit/characters_kit.h"
#include "kit/game_scene_kit.h"
#include "kit/layout_file.h"
#include "kit/world_pieces.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

using kit::ToWorld;

constexpr int kToyOrder = 10;
// Above kToyOrder, so a choice is drawn over a toy where the two overlap.
constexpr int kChoiceOrder = 12;
constexpr float kEffectZ = -5;
constexpr int kDefaultWinScore = 5;
constexpr Vec2 kDefaultChoiceBox{190, 190};

engine::SpriteRenderer* AddSprite(GameObject* o, const std::string& picture, Vec2 size, int order) {
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->Sprite = picture;
    sprite->Size = size;
    sprite->SortingOrder = order;
    return sprite;
}

// Adds a collider of the given size that starts disabled, so the object takes no taps until
// something enables it.
engine::BoxCollider2D* AddBox(GameObject* o, Vec2 size) {
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->Size = size;
    box->SetEnabled(false);
    return box;
}

// The choices of one toy, on the mats, inactive until the toy vanishes.
void MakeChoices(MemoryModel* toy, GameObject* row, const kit::LayoutNode& entry,
                 const kit::LayoutNode& slots, Vec2 box) {
    std::vector<kit::LayoutNode> pictures = entry.List("choices");
    // Stops at the shorter list: four pictures on three slots give three choices, and the fourth
    // picture is left out.
    for (size_t j = 0; j < pictures.size() && j < slots.Size(); ++j) {
        GameObject* o = GameObject::Create("Choice" + std::to_string(j + 1), row);
        Vec2 at = ToWorld(slots.Vec2At(j, {0, 0}));
        o->GetTransform().SetPosition({at.x, at.y, 0});
        auto* choice = o->AddComponent<SubMemoryModel>();
        choice->Sprite = AddSprite(o, pictures[j].Text("sprite", ""), box, kChoiceOrder);
        choice->Collider = AddBox(o, box);
        choice->ParentModel = toy;
        // Each choice is switched off by itself while its row stays active, so activating a choice
        // is enough to bring it into view.
        o->SetActive(false);
        toy->SubMemoryModels.push_back(choice);
    }
}

MemoryModel* MakeToy(MemoryController* controller, GameObject* set, GameObject* choices,
                     const kit::LayoutNode& entry, const kit::LayoutNode& slots, Vec2 box) {
    const std::string name = entry.Text("name", "Toy");
    GameObject* o = GameObject::Create(name, set);
    Vec2 at = ToWorld(entry.Vec2("pos", {0, 0}));
    Vec2 size = ToWorld(entry.Vec2("size", {150, 150}));
    o->GetTransform().SetPosition({at.x, at.y, 0});
    auto* toy = o->AddComponent<MemoryModel>();
    toy->controller = controller;
    // Read back only after SetPosition above; taken earlier, it would hold the place where the
    // object was created, and the right choice would fly there.
    toy->StartPosition = o->GetTransform().Position();
    engine::SpriteRenderer* sprite = AddSprite(o, entry.Text("sprite", ""), size, kToyOrder);
    sprite->SetAlpha(0);  // faded in when its set is played
    toy->CurrentSprite = sprite;
    toy->Collider = AddBox(o, size);
    toy->NumberInParent = static_cast<int>(entry.Number("right", 0));
    // The set's name is part of the row's name to tell apart toys that are called the same in
    // different sets: "Cow" in the set "Farm" gets the row "FarmCow".
    GameObject* row = GameObject::Create(set->Name() + name, choices);
    MakeChoices(toy, row, entry, slots, box);
    return toy;
}

}  // namespace

void BuildMemoryScene(engine::Scene&, const kit::LayoutNode& layout) {
    // The game keeps its own wait before the hint, whatever the layout says.
    kit::GameScene scene = kit::MakeGameScene(layout, {.RootName = "Memory",
                                                       .Mode = EGameMode::Memory,
                                                       .Intro = ESoundName::Memory,
                                                       .FixedIdleSeconds = MemoryController::kHintSeconds});
    GameObject* root = scene.Root;
    auto* controller = scene.AddTapController<MemoryController>(kEffectZ);
    // Taken from the layout and not from the number of sets. A step uses up one set, so a win
    // score of 5 takes at least five sets.
    controller->WinScoreFromGame = static_cast<int>(layout.Number("winScore", kDefaultWinScore));

    const kit::LayoutNode slots = layout.Child("choiceSlots");
    const Vec2 box = ToWorld(layout.Vec2("choiceBox", kDefaultChoiceBox));
    GameObject* sets = GameObject::Create("Sets", root);
    GameObject* choices = GameObject::Create("Choices", root);
    for (const kit::LayoutNode& setEntry : layout.List("sets")) {
        GameObject* o = GameObject::Create(setEntry.Text("name", "Set"), sets);
        auto* set = o->AddComponent<MemoryParents>();
        for (const kit::LayoutNode& entry : setEntry.List("objects"))
            set->Models.push_back(MakeToy(controller, o, choices, entry, slots, box));
        controller->_parentses.push_back(set);
    }

    kit::AddCast(scene);
}
