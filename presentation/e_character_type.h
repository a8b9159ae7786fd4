#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The cast. The numbering is stored in scene data, so it is fixed; types 0-4
// jump in from below, 5-9 peek in from the edge.
enum class ECharacterType : int32_t {
    Bear = 0,
    Cow2 = 1,
    MomCow = 2,
    Dog = 3,
    Rabbit = 4,
    Cat = 5,
    Cow1 = 6,
    DadBull = 7,
    Lisa = 8,
    Pig = 9,
};

inline constexpr int kCharacterTypeCount = 10;

// "MomCow" for ECharacterType::MomCow; the names double as object names.
std::string ToString(ECharacterType type);
std::optional<ECharacterType> CharacterTypeFromName(const std::string& name);

// Bear, Cow2, MomCow, Dog, Rabbit come up from below the screen edge.
inline bool JumpsInFromBelow(ECharacterType type) {
    return static_cast<int>(type) <= static_cast<int>(ECharacterType::Rabbit);
}
