/*
 * Converts game modes to names and back by scanning one table generated from the mode list, so a
 * row added there reaches these functions unaided.
 */
#include "framework/e_game_mode.h"

#include <array>

namespace {

struct ModeName {
    EGameMode Mode;
    const char* Name;
};

constexpr ModeName kModes[] = {
#define POLYANKA_GAME_MODE_NAME(name, value) {EGameMode::name, #name},
    POLYANKA_GAME_MODES(POLYANKA_GAME_MODE_NAME)
#undef POLYANKA_GAME_MODE_NAME
};

}  // namespace

std::string ToString(EGameMode mode) {
    for (const ModeName& m : kModes)
        if (m.Mode == mode) return m.Name;
    // A value outside the table, say 12, becomes "12", which GameModeFromName does not turn back.
    return std::to_string(static_cast<int>(mode));
}

std::optional<EGameMode> GameModeFromName(const std::string& name) {
    for (const ModeName& m : kModes)
        if (name == m.Name) return m.Mode;
    // Matching is exact, case included: "colors" ends here, "Colors" does not.
    return std::nullopt;
}

std::vector<EGameMode> GameModes() {
    std::vector<EGameMode> modes;
    for (const ModeName& m : kModes)
        if (m.Mode != EGameMode::Menu) modes.push_back(m.Mode);
    return modes;
}
