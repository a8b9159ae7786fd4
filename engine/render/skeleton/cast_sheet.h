#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// One picture of the cast sheet: a skeleton at a moment of an animation.
struct CastSheetMoment {
    std::string Animation;
    float Time = 0;  // seconds into the animation
};

// The cast on one sheet, for looking at the characters with the game's own
// renderer: one row per skeleton (the ten characters in ECharacterType order,
// then the tutorial hand), one column per moment, every figure held still.
class CastSheet {
  public:
    // One skeleton unit is one pixel of a sheet drawn at its natural size.
    static constexpr float CellWidth = 200;
    static constexpr float CellHeight = 250;

    static const std::vector<std::string>& Skeletons();
    static const std::vector<CastSheetMoment>& CharacterMoments();
    static const std::vector<CastSheetMoment>& HandMoments();
    static int Columns();
    static int Rows() { return static_cast<int>(Skeletons().size()); }

    // Makes the sheet in the scene being built (or the active one): a root
    // object "CastSheet" holding an orthographic camera that frames the whole
    // sheet for a screen of Columns() * CellWidth by Rows() * CellHeight pixels
    // (any size of that shape works), and one figure per cell, named
    // "<skeleton> <animation> <time>", e.g. "Bear Happy 0.50". worldPerUnit
    // sets the size in world units of one skeleton unit.
    static GameObject* Build(float worldPerUnit = 0.01f);
};

}  // namespace engine
