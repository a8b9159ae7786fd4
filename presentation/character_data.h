#pragma once

#include <vector>

#include "engine/core/math.h"
#include "framework/e_sound_name.h"
#include "presentation/e_character_type.h"

// What a character knows of itself; filled in the scene.
struct CharacterData {
    ECharacterType Type = ECharacterType::Bear;
    // Its voices, normally its own Char... groups.
    std::vector<ESoundName> SoundNames;
    // World height of its feet when it jumps in from below.
    float CustomYPosition = 0;
    // World position where a peeking character (types 5-9) shows.
    engine::Vec3 CustomPositionForSideJumppCharacters;
    // Placed as a side character.
    bool IsOnSide = false;
    // Uniform scale, applied when NeedScale is set and when placed at a side.
    float CustomScale = 1;
    // A reaction or an exit is running; taps are ignored meanwhile.
    bool IsPick = false;
    // A menu or cooking tap plays the joy twice.
    bool NeedLongerTime = false;
    bool NeedScale = false;
    bool IsCookingCharacter = false;
};
