#pragma once

#include <optional>
#include <string>
#include <vector>

// The kinds of game, one row each: X(name, value). This list is the one place
// a kind of game is named; the enumeration, the names (which double as
// analytics identifiers) and GameModes() all come from it.
// clang-format off
#define POLYANKA_GAME_MODES(X) \
    X(Menu, 0)                 \
    X(Colors, 1)               \
    X(Forms, 2)                \
    X(PlaceRoom, 3)            \
    X(Food, 4)                 \
    X(Search, 5)               \
    X(Cooking, 6)              \
    X(Sorting, 7)              \
    X(Sizes, 8)                \
    X(Memory, 9)
// clang-format on

enum class EGameMode : int {
#define POLYANKA_GAME_MODE_VALUE(name, value) name = value,
    POLYANKA_GAME_MODES(POLYANKA_GAME_MODE_VALUE)
#undef POLYANKA_GAME_MODE_VALUE
};

std::string ToString(EGameMode mode);
std::optional<EGameMode> GameModeFromName(const std::string& name);
// The kinds of game in value order, Menu left out.
std::vector<EGameMode> GameModes();
