/*
 * Builds the Cooking game from its layout and leaves the controller holding all it needs to play.
 * The landing slots and the waiting spots come first, because each ingredient is checked against
 * both before it is made and queued. An ingredient's spot number picks its queue and travels on in
 * its model as ParentNumber. Positions and sizes in the layout are design pixels, turned into
 * world units here. The cooks come last and take no part in the score.
 */
#include "games/cooking/cooking_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/render/skeleton/skeleton_animation.h"
#include "engine/render/sprite_renderer.h"
#include "framework/drop_area.h"
#include "games/cooking/cooking_controller.h"
#include "kit/characters_kit.h"
#include "kit/game_scene_kit.h"
#include "kit/layout_file.h"
#include "kit/world_pieces.h"
#include "presentation/character_controller.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

using kit::MakeSprite;
using kit::ToWorld;

// Depths: what lands in the bowl sits behind the bowl's front, so it looks inside.
constexpr float kBowlFrontZ = 0.5f;
// Ingredient i lands at 1 - 0.01 * i, so number 49 sits at 0.51, still behind the bowl's front at
// 0.5. Number 50 would reach the front, which limits how many ingredients a layout can hold.
constexpr float kInBowlZ = 1;
// The cooks stand behind everything the child moves.
constexpr float kCookZ = 5;

// An entry without a sound reads as Color, the mark for no sound of its own. An unknown name is
// logged and treated the same way, so a typo costs the sound but not the ingredient.
ESoundName OwnSound(const kit::LayoutNode& entry) {
    const std::string name = entry.Text("sound", "Color");
    if (name == "NONE") return ESoundName::NONE;
    if (auto sound = SoundFromName(name)) return *sound;
    engine::Log::Error("[Cooking] " + entry.Where() + " names no sound group " + name);
    return ESoundName::Color;
}

// The egg is a small skeleton: whole at rest, its "Crack" splits the shell
// and drops the yolk.
void MakeEgg(CookingModel* model, const kit::LayoutNode& entry) {
    GameObject* shell = GameObject::Create("Shell", model->GetGameObject());
    // The skeleton is measured in design pixels, so the shell is scaled down to world units.
    shell->GetTransform().SetLocalScale({1 / kit::kDesignPixelsPerUnit, 1 / kit::kDesignPixelsPerUnit, 1});
    auto* figure = shell->AddComponent<engine::SkeletonAnimation>();
    figure->SkeletonPath = entry.Text("skeleton", "pictures/cooking/egg.json");
    figure->StartAnimation.clear();
    auto* crack = shell->AddComponent<CrackAnimator>();
    crack->Figure = figure;
    crack->SetEnabled(false);
    model->NeedPour = true;
    model->isEgg = true;
    model->Animator = {crack};
}

// A pourable ingredient: its picture is a piece that tips over, with a stream
// at the spout where the tipped piece pours.
void MakePourable(CookingModel* model, const kit::LayoutNode& entry, const std::string& streamPicture,
                  Vec2 size) {
    GameObject* o = model->GetGameObject();
    GameObject* piece = MakeSprite(o, "Piece", entry.Text("sprite", ""), size, o->GetTransform().Position());
    model->allSprites = {piece->GetComponent<engine::SpriteRenderer>()};
    kit::LayoutNode path = entry.Child("path");
    for (size_t i = 0; i < path.Size(); ++i) {
        Vec2 p = ToWorld(path.Vec2At(i, {0, 0}));
        // Way points are offsets from the slot. Slots stand at depth 0, so this local depth is
        // also the world depth, and the pour stays behind the bowl's front.
        model->path.push_back({p.x, p.y, kInBowlZ});
    }
    kit::LayoutNode streamEntry = entry.Child("stream");
    // Without a spout position no stream is made: ParticleSystems stays empty while allSprites
    // still holds one piece.
    if (streamEntry.Has("at")) {
        // The stream hangs on the ingredient and not on the piece, so it doesn't turn when the
        // piece tips.
        GameObject* streamObject = GameObject::Create("Stream", o);
        Vec2 at = ToWorld(streamEntry.Vec2("at", {0, 0}));
        streamObject->GetTransform().SetLocalPosition({at.x, at.y, 0});
        auto* stream = streamObject->AddComponent<engine::ParticleSystem>();
        stream->Sprite = streamPicture;
        stream->PlayOnAwake = false;
        stream->Emitting = false;
        stream->Loop = true;
        stream->BurstCount = 0;
        stream->RatePerSecond = 45;
        // At 45 drops a second living at most 0.6 seconds, about 27 are alive at once, so this cap
        // doesn't thin the stream.
        stream->MaxParticles = 60;
        stream->EmitRadius = 0.06f;
        stream->Direction = -90;
        stream->Spread = 16;
        stream->SpeedMin = 0.5f;
        stream->SpeedMax = 1;
        stream->Gravity = {0, -9};
        stream->LifetimeMin = 0.45f;
        stream->LifetimeMax = 0.6f;
        stream->StartSize = 0.2f;
        stream->EndSize = 0.14f;
        kit::LayoutNode colour = streamEntry.Child("colour");
        // The tint lets one drop picture serve every pourable ingredient; a missing channel counts
        // as 1 and leaves the picture's own colour.
        engine::Color c{colour.Number("r", 1), colour.Number("g", 1), colour.Number("b", 1), 1};
        stream->StartColor = c;
        stream->EndColor = {c.r, c.g, c.b, 0.5f};
        model->ParticleSystems = {stream};
    }
    // isEgg stays false, which tells a pour from a crack.
    model->NeedPour = true;
}

// The object is shrunk only after its parts are added, so children are placed under a parent of
// normal scale.
CookingModel* MakeIngredient(CookingController* controller, CookingController::Parent* parent,
                             const kit::LayoutNode& entry, int index, const std::string& streamPicture) {
    GameObject* parentObject = parent->GetGameObject();
    Vec3 spot = parentObject->GetTransform().Position();
    Vec2 size = ToWorld(entry.Vec2("size", {120, 120}));
    GameObject* o =
        GameObject::Create(entry.Text("name", "Ingredient" + std::to_string(index)), parentObject);
    o->GetTransform().SetPosition({spot.x, spot.y, 0});
    auto* model = kit::AddDragPiece<CookingModel>(o, controller, parentObject, size);
    // Same key and default as the caller's range check, so the number stored here has already
    // passed it.
    model->Data.ParentNumber = static_cast<int>(entry.Number("spot", 0));
    // Later ingredients land a hair in front of earlier ones.
    model->Data.CustomZPosition = kInBowlZ - 0.01f * static_cast<float>(index);
    model->CustomSetSoundForObject = OwnSound(entry);
    // Any other kind, even a misspelt one, becomes a hopping ingredient. Only that kind draws on
    // the object itself; eggs and pourable ones draw on a child that can move apart from it.
    const std::string kind = entry.Text("kind", "hop");
    if (kind == "egg") {
        MakeEgg(model, entry);
    } else if (kind == "pour") {
        MakePourable(model, entry, streamPicture, size);
    } else {
        auto* sprite = o->AddComponent<engine::SpriteRenderer>();
        sprite->Sprite = entry.Text("sprite", "");
        sprite->Size = size;
    }
    // Waits shrunk to nothing until its set comes.
    o->GetTransform().SetLocalScale({0, 0, 0});
    return model;
}

}  // namespace

void BuildCookingScene(engine::Scene&, const kit::LayoutNode& layout) {
    kit::GameScene scene = kit::MakeGameScene(
        layout, {.RootName = "Cooking", .Mode = EGameMode::Cooking, .Intro = ESoundName::Cooking});
    GameObject* root = scene.Root;
    auto* controller = scene.AddDragController<CookingController>();

    // The bowl: its front is drawn over what lands in it; the landing places are its children.
    kit::LayoutNode bowlEntry = layout.Child("bowl");
    Vec2 bowlAt = ToWorld(bowlEntry.Vec2("at", {0, 0}));
    GameObject* bowl = GameObject::Create("Bowl", root);
    bowl->GetTransform().SetPosition({bowlAt.x, bowlAt.y, 0});
    Vec2 frontAt = ToWorld(bowlEntry.Vec2("frontAt", {0, -100}));
    const Vec2 frontSize = ToWorld(bowlEntry.Vec2("frontSize", {570, 300}));
    GameObject* front = MakeSprite(bowl, "Front", bowlEntry.Text("front", ""), frontSize,
                                   {frontAt.x, frontAt.y, kBowlFrontZ});
    // Whatever the ingredient, a drop anywhere on the bowl counts.
    const engine::Rect bowlSeen = DropArea::Centred(front->GetTransform().Position().XY(), frontSize);
    kit::LayoutNode targets = layout.Child("targets");
    for (size_t k = 0; k < targets.Size(); ++k) {
        // bowlAt is already in world units, so the fallback is turned back into pixels before
        // ToWorld converts it again.
        Vec2 at = ToWorld(targets.Vec2At(k, bowlAt * kit::kDesignPixelsPerUnit));
        GameObject* slot = GameObject::Create("Slot" + std::to_string(k), bowl);
        slot->GetTransform().SetPosition({at.x, at.y, 0});
        // All slots share the bowl's rectangle: the slot decides where an ingredient lands, not
        // where it must be dropped.
        kit::AddDropArea(slot, bowlSeen, controller->Bounds(), front);
        controller->_targetPositions.push_back(slot);
    }

    kit::AddSpotsAndQueues<CookingParent>(controller, root, "Ingredients", layout.Child("spots"),
                                          [](size_t k) { return "Queue" + std::to_string(k); });

    const std::string streamPicture = layout.Text("stream", "pictures/cooking/drop.svg");
    int index = 0;
    for (const kit::LayoutNode& entry : layout.List("ingredients")) {
        int spot = static_cast<int>(entry.Number("spot", 0));
        // A spot needs both a queue and a slot. With three queues but two slots, spot 2 is
        // refused.
        if (spot < 0 || spot >= static_cast<int>(controller->parents.size()) ||
            spot >= static_cast<int>(controller->_targetPositions.size())) {
            engine::Log::Error("[Cooking] " + entry.Where() + " names no spot of the table");
            continue;
        }
        auto* parent = controller->parents[spot];
        // The index grows only for ingredients really made, so skipped entries leave no gap in the
        // depths.
        parent->Models.push_back(MakeIngredient(controller, parent, entry, index++, streamPicture));
    }
    // A set is one ingredient from each spot.
    const int sets = static_cast<int>(layout.Number("sets", 3));
    // Three sets on three spots need 9 right drops. The ingredients are not counted here, so the
    // layout must list enough for every spot.
    controller->WinScoreFromGame = sets * static_cast<int>(controller->parents.size());

    CharacterController* characters = kit::AddCast(scene);
    // The cooks stand behind the table and laugh when tapped, until the dish is done.
    characters->_isCooking = true;
    GameObject* cooks = GameObject::Create("Cooks", root);
    for (const kit::LayoutNode& entry : layout.List("cooks")) {
        const ECharacterType type = kit::CastMemberOf(entry, "type", ECharacterType::MomCow);
        Character* cook = kit::MakeCharacter(
            cooks, characters, type, entry.Number("height", 300) / kit::kDesignPixelsPerUnit, ToString(type));
        const Vec2 feet = ToWorld(entry.Vec2("feet", {0, 0}));
        cook->GetTransform().SetPosition({feet.x, feet.y, kCookZ});
        cook->Data.IsCookingCharacter = true;
        cook->Data.NeedLongerTime = true;
    }
}
