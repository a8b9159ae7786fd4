#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/rect.h"
#include "kit/layout_file.h"
#include "presentation/character_controller.h"
#include "presentation/e_character_type.h"

class Character;
class CharacterController;
namespace engine {
class GameObject;
}

// The cast in a scene, in one call. A game scene's builder writes
//
//   kit::AddCharacters(scene, {.Characters = {ECharacterType::Bear, ...}});
//
// and gets the onlookers at the sides and the jumping visitor, each with its
// own skeleton, size and voices from the cast table.
namespace kit {

class GameScene;

// The characters of a game scene. Positions are world units (100 design pixels
// each); the scene picture spans x -9.6 .. 9.6 and y -5.4 .. 5.4, and a point
// is where a character's feet stand.
struct CharacterRoster {
    // Who may visit, in this order (the order matters to the side placement).
    // With SideCharacters two of them are taken out at random to stand at the
    // sides, and the rest jump in; then the list must keep the placement rules
    // (CharacterController::RosterFault says which list breaks them):
    // at least two characters, no DadBull or MomCow last, no DadBull first or
    // second, and a Bear, Cow2, MomCow or Dog left for the visitor whichever two
    // stand at the sides. Each type at most once.
    std::vector<ECharacterType> Characters;
    bool SideCharacters = true;
    // Where the left and right onlookers stand, and how tall they are.
    engine::Vec3 LeftSidePoint{-8.35f, -5.0f, -1};
    engine::Vec3 RightSidePoint{8.35f, -5.0f, -1};
    float SideHeight = 2.6f;
    // The visitor: its height, the X range it jumps up into (Bear, Cow2,
    // MomCow, Dog, Rabbit) with the height of its feet, and where a peeking
    // one (Cat, Cow1, DadBull, Lisa, Pig) shows at the left edge.
    float VisitorHeight = 3.4f;
    std::array<float, 2> JumpInX{-5.5f, 5.5f};
    float JumpInY = -6.0f;
    engine::Vec3 PeekPosition{-8.9f, -5.6f, CharacterController::kJumpInZ};
    // Drawn over the game's things.
    int SortingOrder = 60;
};

// Adds the "Characters" object (the manager, the side points and one inactive
// figure per roster entry, named after its type) under the scene's root.
// A roster that breaks the placement rules is logged and gets no onlookers.
CharacterController* AddCharacters(GameScene& scene, const CharacterRoster& roster);

// The roster a scene's layout gives under "cast" (design pixels, as the rest
// of the file): "characters" (names of the cast), "onlookers" (true: two of
// them stand at the sides), "visitorHeight", "jumpInX" ([from, to]),
// "jumpInY", "leftOnlooker", "rightOnlooker", "onlookerHeight" and "peekAt";
// a missing key keeps the roster's default. An unknown name is logged and
// left out.
CharacterRoster ReadCast(const LayoutNode& cast);
// AddCharacters with the roster of the scene's own layout.
CharacterController* AddCast(GameScene& scene);

// The member of the cast named by `entry`'s `key` ("Bear"); an unknown or
// missing name is logged and gives `fallback`.
ECharacterType CastMemberOf(const LayoutNode& entry, const std::string& key, ECharacterType fallback);

// A world figure of the cast: its skeleton scaled to `height` world units and
// its voices; a tappable one gets a collider around its body. Used for the
// roster and for the figures a game seats itself (the Food game's guests).
Character* MakeCharacter(engine::GameObject* parent, CharacterController* controller, ECharacterType type,
                         float height, const std::string& name, bool tappable = true);

// A character of the menu, on its canvas (canvas units of the 1920x1080 design).
struct MenuCharacter {
    ECharacterType Type;
    engine::Vec2 Position;
    float Height = 360;
    // Laughs twice when tapped.
    bool NeedLongerTime = false;
};

// The world box (lowest corner, size) around a figure of the cast as it
// stands now, every visible part of its skeleton in it: ears and tails too.
engine::Rect FigureBounds(Character* character);

// The menu's manager with its characters under `canvas`; each laughs and says
// something when tapped.
CharacterController* AddMenuCharacters(engine::GameObject* canvas, const std::vector<MenuCharacter>& cast);

// The skeleton file and the voices of each member of the cast.
std::string SkeletonOf(ECharacterType type);

}  // namespace kit
