/*
 * Converts modes to and from text through one table indexed by the mode's value, so the order of
 * its entries must follow the enum.
 */
#include "framework/e_game_mode.h"

#include <array>

namespace {
constexpr std::array<const char*, 10> kModeNames = {"Menu",   "Colors",  "Forms",   "PlaceRoom", "Food",
                                                    "Search", "Cooking", "Sorting", "Sizes",     "Memory"};
}

std::string ToString(EGameMode mode) {
    int v = static_cast<int>(mode);
    // A value outside the table becomes its number, 12 giving "12", which GameModeFromName does
    // not read back.
    return v >= 0 && v < static_cast<int>(kModeNames.size()) ? kModeNames[v] : std::to_string(v);
}

std::optional<EGameMode> GameModeFromName(const std::string& name) {
    for (size_t i = 0; i < kModeNames.size(); ++i)
        if (name == kModeNames[i]) return static_cast<EGameMode>(i);
    return std::nullopt;
}

std::vector<EGameMode> GameModes() {
    std::vector<EGameMode> modes;
    for (size_t i = 1; i < kModeNames.size(); ++i) modes.push_back(static_cast<EGameMode>(i));
    return modes;
}
