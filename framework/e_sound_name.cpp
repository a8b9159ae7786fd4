#include "framework/e_sound_name.h"

#include <array>
#include <iterator>

namespace {

constexpr int kLast = static_cast<int>(std::end(kSoundGroups)[-1].Value);

struct Slot {
    const char* Name = "";
    SoundClass Class = SoundClass::None;
};

// Indexed by value. A reserved number has no name but keeps the class of the
// block it sits in (28 is among the announcer's), so a stray 28 in scene data
// is treated as an announcer voice that has no clip.
constexpr std::array<Slot, kLast + 1> kSlots = [] {
    std::array<Slot, kLast + 1> slots{};
    for (const SoundGroup& group : kSoundGroups)
        slots[static_cast<int>(group.Value)] = {group.Name, group.Class};
    for (size_t v = 1; v < slots.size(); ++v)
        if (slots[v].Class == SoundClass::None) slots[v].Class = slots[v - 1].Class;
    return slots;
}();

}  // namespace

std::string ToString(ESoundName sound) {
    int v = static_cast<int>(sound);
    return v < 0 || v > kLast ? std::string() : std::string(kSlots[v].Name);
}

std::string ToString(PlayListNames playlist) {
    return playlist == PlayListNames::Music ? "Music" : "Gameplay";
}

std::optional<ESoundName> SoundFromName(const std::string& name) {
    for (const SoundGroup& group : kSoundGroups)
        if (name == group.Name) return group.Value;
    return std::nullopt;
}

SoundClass ClassOf(ESoundName sound) {
    int v = static_cast<int>(sound);
    return v < 0 || v > kLast ? SoundClass::None : kSlots[v].Class;
}
