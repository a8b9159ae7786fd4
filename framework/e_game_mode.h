#pragma once

#include <optional>
#include <string>
#include <vector>

// The kinds of game. The names double as analytics identifiers.
enum class EGameMode : int {
    Menu = 0,
    Colors = 1,
    Forms = 2,
    PlaceRoom = 3,
    Food = 4,
    Search = 5,
    Cooking = 6,
    Sorting = 7,
    Sizes = 8,
    Memory = 9,
};

std::string ToString(EGameMode mode);
std::optional<EGameMode> GameModeFromName(const std::string& name);
// The kinds of game in value order, Menu left out.
std::vector<EGameMode> GameModes();
