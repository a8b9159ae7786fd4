/*
 * Turns a character type into its name and back through one table indexed by the enum's number, so
 * the table must keep the enum's order.
 */
#include "presentation/e_character_type.h"

#include <array>

namespace {

constexpr std::array<const char*, kCharacterTypeCount> kNames = {"Bear", "Cow2", "MomCow",  "Dog",  "Rabbit",
                                                                 "Cat",  "Cow1", "DadBull", "Lisa", "Pig"};

}  // namespace

std::string ToString(ECharacterType type) {
    // A number outside the table comes back as digits: 12 gives "12", which CharacterTypeFromName
    // answers with nullopt.
    const int i = static_cast<int>(type);
    return i >= 0 && i < kCharacterTypeCount ? kNames[static_cast<size_t>(i)] : std::to_string(i);
}

std::optional<ECharacterType> CharacterTypeFromName(const std::string& name) {
    for (int i = 0; i < kCharacterTypeCount; ++i)
        if (name == kNames[static_cast<size_t>(i)]) return static_cast<ECharacterType>(i);
    return std::nullopt;
}
