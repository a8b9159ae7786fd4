/*
 * Puts the cast into scenes and menus: a table gives each type its folder and voices, and the
 * makers load the skeleton, scale it to a wanted height and tie the figure to a
 * CharacterController. In a game scene the layout's "cast" becomes a roster, and each roster entry
 * becomes an inactive world figure that the controller holds in its list. The menu uses canvas
 * figures that stay active and answer a button instead. In both, the skeleton has to be set before
 * the figure is measured, since the scale comes from the skeleton's own height.
 */
#include "kit/characters_kit.h"

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/box_collider2d.h"
#include "engine/input/button.h"
#include "engine/render/skeleton/skeleton_animation.h"
#include "engine/render/skeleton/skeleton_graphic.h"
#include "kit/game_scene_kit.h"
#include "presentation/character.h"
#include "presentation/character_controller.h"

namespace kit {

using engine::GameObject;
using E = ESoundName;

namespace {

// The folder name doubles as the base name of the skeleton file in it.
struct CastEntry {
    const char* folder;
    std::vector<ESoundName> voices;
};

// Indexed by ECharacterType.
const std::array<CastEntry, kCharacterTypeCount>& Cast() {
    // The rows have to stay in the enum's order, because EntryOf uses the type's number as the
    // index. A new type needs its row here as well: an entry left out at the end would be zeroed,
    // and SkeletonOf cannot build a string from a null folder.
    static const std::array<CastEntry, kCharacterTypeCount> kCast = {{
        {"bear", {E::CharBear1, E::CharBear2}},
        {"cow2", {E::CharCow2_1, E::CharCow2_2, E::CharCow2_3, E::CharCow2_4}},
        {"mom_cow", {E::CharMom1, E::CharMom2}},
        {"dog", {E::CharDog1}},
        {"rabbit", {E::CharRabbit1}},
        {"cat", {E::CharCat}},
        {"cow1", {E::CharCow1_1, E::CharCow1_2, E::CharCow1_3, E::CharCow1_4, E::CharCow1_5}},
        {"dad_bull", {E::CharBull1, E::CharBull2}},
        {"lisa", {E::CharLisa1}},
        {"pig", {E::CharPig1, E::CharPig2, E::CharPig3}},
    }};
    return kCast;
}

// There is no range check, so the type must be a real member of the cast, never the count or a
// cast number.
const CastEntry& EntryOf(ECharacterType type) {
    return Cast()[static_cast<size_t>(type)];
}

// Skeleton units: the cast is about 150 tall with its feet on the origin; the
// tap area is its body and head.
constexpr engine::Vec2 kBodySize{120, 150};
// With a height of 150 the box runs from y -3 to y 147, so it starts just below the feet.
constexpr engine::Vec2 kBodyCentre{0, 72};
// Stands in for the height of a skeleton that gives none.
constexpr float kCastHeight = 150;

// Works for world and canvas figures alike. The figure loops "Idle" unless the caller changes
// StartAnimation afterwards, as AddCharacters does.
template <class Figure>
Figure* AddFigure(GameObject* o, ECharacterType type) {
    auto* figure = o->AddComponent<Figure>();
    figure->SetSkeleton(SkeletonOf(type));
    figure->StartAnimation = "Idle";
    figure->StartLoop = true;
    return figure;
}

// The result is above zero even when the skeleton has no data or no height, so callers may divide
// by it.
float HeightOf(const engine::SkeletonBehaviour* figure) {
    const engine::SkeletonData* data = figure->Data();
    return data && data->Height > 0 ? data->Height : kCastHeight;
}

void AddBody(GameObject* o) {
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->Size = kBodySize;
    box->Offset = kBodyCentre;
}

}  // namespace

// For the bear this gives "characters/bear/bear.json".
std::string SkeletonOf(ECharacterType type) {
    const std::string folder = EntryOf(type).folder;
    return "characters/" + folder + "/" + folder + ".json";
}

Character* MakeCharacter(GameObject* parent, CharacterController* controller, ECharacterType type,
                         float height, const std::string& name, bool tappable) {
    GameObject* o = GameObject::Create(name, parent);
    auto* figure = AddFigure<engine::SkeletonAnimation>(o, type);
    // For example, a visitor 3.4 units tall with a 150-unit skeleton gets 3.4 / 150, about 0.0227.
    // The same number goes into CustomScale below, from which AddCharacters works out the side
    // size.
    const float s = height / HeightOf(figure);
    o->GetTransform().SetLocalScale({s, s, s});
    if (tappable) AddBody(o);
    auto* c = o->AddComponent<Character>();
    c->_controller = controller;
    c->Animation = figure;
    c->Data.Type = type;
    c->Data.SoundNames = EntryOf(type).voices;
    c->Data.CustomScale = s;
    return c;
}

CharacterController* AddCharacters(GameScene& scene, const CharacterRoster& roster) {
    GameObject* root = GameObject::Create("Characters", scene.Root);
    auto* controller = root->AddComponent<CharacterController>();
    controller->CustomRangeForPositions = roster.JumpInX;
    controller->_needSideCharacter = roster.SideCharacters;
    // This has to come before the loop over the roster, which picks each figure's scale data by
    // _needSideCharacter. After a fault the whole roster is still built, as visitors only.
    if (std::string fault = CharacterController::RosterFault(roster.Characters, roster.SideCharacters);
        !fault.empty()) {
        engine::Log::Error("[Characters] " + scene.Root->Name() + ": " + fault + "; no side characters");
        controller->_needSideCharacter = false;
    }
    // The left point goes first in the controller's list, the right one second.
    GameObject* left = GameObject::Create("LeftSide", root);
    left->GetTransform().SetPosition(roster.LeftSidePoint);
    GameObject* right = GameObject::Create("RightSide", root);
    right->GetTransform().SetPosition(roster.RightSidePoint);
    controller->_forSideCharacterPoints = {left, right};

    for (ECharacterType type : roster.Characters) {
        Character* c = MakeCharacter(root, controller, type, roster.VisitorHeight, ToString(type));
        // Swaps the visitor's height for the side height without measuring again: 0.0227 * 2.6 /
        // 3.4 is about 0.0173, the same as 2.6 / 150.
        const float sideScale = c->Data.CustomScale * roster.SideHeight / roster.VisitorHeight;
        c->Data.NeedScale = true;
        c->Data.CustomYPosition = roster.JumpInY;
        c->Data.CustomPositionForSideJumppCharacters = roster.PeekPosition;
        c->Animation->SortingOrder = roster.SortingOrder;
        // The manager says what each one plays as it shows.
        c->Animation->StartAnimation.clear();
        // The visitor shows at its visiting size; at a side the manager gives
        // it its side size, and NeedScale keeps that each time it wakes.
        if (controller->_needSideCharacter) {
            // Only the data changes here; the transform keeps the visiting scale that
            // MakeCharacter gave it.
            c->Data.CustomScale = sideScale;
            c->Data.NeedScale = false;
        }
        c->GetGameObject()->SetActive(false);
        // The list keeps the roster's order, on which the side placement depends.
        controller->_chars.push_back(c);
    }
    return controller;
}

// Names are taken in the order written, and a name given twice is kept twice.
CharacterRoster ReadCast(const LayoutNode& cast) {
    CharacterRoster roster;
    for (const std::string& name : cast.Texts("characters")) {
        if (std::optional<ECharacterType> type = CharacterTypeFromName(name)) {
            roster.Characters.push_back(*type);
        } else {
            engine::Log::Error("[Characters] " + cast.Where() + " names no member of the cast: " + name);
        }
    }
    roster.SideCharacters = cast.Flag("onlookers", roster.SideCharacters);
    // A key that is missing keeps the roster's own default; a broken one
    // (logged) about the same.
    const float px = kDesignPixelsPerUnit;
    // Defaults are in world units and the file is in design pixels, so the default is turned into
    // pixels before ToWorld turns the result back: -8.35 goes in as -835. The file gives no depth,
    // so z stays as the roster has it.
    auto point = [&cast, px](const char* key, engine::Vec3& at) {
        if (!cast.Has(key)) return;
        const engine::Vec2 p = ToWorld(cast.Vec2(key, {at.x * px, at.y * px}));
        at = {p.x, p.y, at.z};
    };
    // The same for a single length: 340 in the file becomes 3.4 units.
    auto length = [&cast, px](const char* key, float& value) {
        if (cast.Has(key)) value = cast.Number(key, value * px) / px;
    };
    point("leftOnlooker", roster.LeftSidePoint);
    point("rightOnlooker", roster.RightSidePoint);
    length("onlookerHeight", roster.SideHeight);
    length("visitorHeight", roster.VisitorHeight);
    length("jumpInY", roster.JumpInY);
    point("peekAt", roster.PeekPosition);
    // The pair holds two x values, not a point, but both scale alike: [-550, 550] becomes -5.5 to
    // 5.5.
    if (cast.Has("jumpInX")) {
        const engine::Vec2 range =
            ToWorld(cast.Vec2("jumpInX", {roster.JumpInX[0] * px, roster.JumpInX[1] * px}));
        roster.JumpInX = {range.x, range.y};
    }
    return roster;
}

// A layout without "cast" gives a roster with no characters and defaults for the rest.
CharacterController* AddCast(GameScene& scene) {
    return AddCharacters(scene, ReadCast(scene.Layout.Child("cast")));
}

// ReadCast can drop an unknown name, but here one member must come back, so the caller's fallback
// takes its place.
ECharacterType CastMemberOf(const LayoutNode& entry, const std::string& key, ECharacterType fallback) {
    const std::string name = entry.Text(key, "");
    if (std::optional<ECharacterType> type = CharacterTypeFromName(name)) return *type;
    engine::Log::Error("[Characters] " + entry.Where() + " names no member of the cast: \"" + name + "\"");
    return fallback;
}

// Without a character the box is empty and lies at the origin; without a figure or any visible
// part it is empty and lies at the character's position.
engine::Rect FigureBounds(Character* character) {
    engine::SkeletonBehaviour* figure = character ? character->Figure() : nullptr;
    const engine::Vec3 at = character ? character->GetTransform().Position() : engine::Vec3{};
    if (!figure) return {at.x, at.y, 0, 0};
    engine::Vec2 lo{at.x, at.y}, hi = lo;
    bool any = false;
    for (const engine::PartPose& part : figure->WorldPose()) {
        if (part.Alpha <= 0) continue;
        const engine::Vec2 s = part.Size, p = part.Pivot;
        // The picture's corners in the part's own space (origin at its pivot, y up).
        for (engine::Vec2 c :
             {engine::Vec2{-p.x * s.x, p.y * s.y}, engine::Vec2{(1 - p.x) * s.x, p.y * s.y},
              engine::Vec2{-p.x * s.x, (p.y - 1) * s.y}, engine::Vec2{(1 - p.x) * s.x, (p.y - 1) * s.y}}) {
            const engine::Vec2 w = part.Transform.Apply(c);
            // The first visible corner replaces the starting point, so the character's position
            // does not stretch the box when the parts lie away from it.
            if (!any) lo = hi = w;
            lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
            hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
            any = true;
        }
    }
    return engine::Rect::FromCorners(lo, hi);
}

// Unlike the roster's figures, these are not added to the controller's _chars; each one only
// points back to the controller.
CharacterController* AddMenuCharacters(GameObject* canvas, const std::vector<MenuCharacter>& cast) {
    GameObject* root = GameObject::Create("Characters", canvas);
    auto* controller = root->AddComponent<CharacterController>();
    controller->_isMainMenu = true;
    for (const MenuCharacter& m : cast) {
        GameObject* o = GameObject::Create(ToString(m.Type), root);
        o->GetTransform().SetLocalPosition({m.Position.x, m.Position.y, 0});
        auto* figure = AddFigure<engine::SkeletonGraphic>(o, m.Type);
        // Canvas units this time: a height of 360 over a 150-unit skeleton gives a scale of 2.4.
        const float s = m.Height / HeightOf(figure);
        o->GetTransform().SetLocalScale({s, s, 1});
        AddBody(o);
        auto* c = o->AddComponent<Character>();
        c->_controller = controller;
        c->UiAnimation = figure;
        c->Data.Type = m.Type;
        c->Data.SoundNames = EntryOf(m.Type).voices;
        c->Data.NeedLongerTime = m.NeedLongerTime;
        c->Data.CustomScale = s;
        auto* button = o->AddComponent<engine::Button>();
        // The handler keeps a plain pointer to the character, which sits on the same object as the
        // button.
        button->OnClick.Add(c, [c] { c->PickInMenu(); });
    }
    return controller;
}

}  // namespace kit
