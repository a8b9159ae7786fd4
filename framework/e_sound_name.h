#pragma once

#include <optional>
#include <string>

// The voice classes that decide how sounds may overlap.
enum class SoundClass { None, GameIntro, Announcer, Character, Effect };

// The sound groups of the game, one row each: X(name, value, voice class). A
// value's name is the name of the audio manager's group that plays it; values
// are stored as integers in scene data, so the numbering is fixed (28 is
// reserved and has no group). The asset scripts' tools/audio/groups.tsv and the
// manifest assets/audio/audio.json are checked against this list by
// tests/framework/e_sound_name_test.cpp.
// clang-format off
#define POLYANKA_SOUND_GROUPS(X)                                                                             \
    X(Color, 0, GameIntro) X(Cooking, 1, GameIntro) X(Food, 2, GameIntro) X(Forms, 3, GameIntro)             \
    X(Memory, 4, GameIntro) X(PlaceRoom, 5, GameIntro) X(Search, 6, GameIntro) X(Size, 7, GameIntro)         \
    X(Sort, 8, GameIntro)                                                                                    \
    X(CorrectMove1, 9, Announcer) X(CorrectMove2, 10, Announcer) X(CorrectMove3, 11, Announcer)              \
    X(CorrectMove4, 12, Announcer) X(CorrectMove5, 13, Announcer) X(CorrectMove6, 14, Announcer)             \
    X(CorrectMove7, 15, Announcer)                                                                           \
    X(WrongMove1, 16, Announcer) X(WrongMove2, 17, Announcer) X(WrongMove3, 18, Announcer)                   \
    X(WrongMove4, 19, Announcer) X(WrongMove5, 20, Announcer)                                                \
    X(WinWindow1, 21, Announcer) X(WinWindow2, 22, Announcer) X(WinWindow3, 23, Announcer)                   \
    X(WinWindow4, 24, Announcer) X(WinWindow5, 25, Announcer) X(WinWindow6, 26, Announcer)                   \
    X(WinWindow7, 27, Announcer)                                                                             \
    X(PickAnyGame, 29, Announcer) X(PlayAgain, 30, Announcer) X(StartUp, 31, Announcer)                      \
    X(Wait5SecWinWindow, 32, Announcer)                                                                      \
    X(Boing, 33, Effect) X(BubbleEffect, 34, Effect) X(BubbleEffect03, 35, Effect)                           \
    X(BubbleEffectCreate, 36, Effect) X(BubbleFall, 37, Effect) X(BubbleHit9, 38, Effect)                    \
    X(CollectItem03, 39, Effect) X(DirtRicePouringGravelDebris05, 40, Effect) X(DoorClose, 41, Effect)       \
    X(DoorOpen, 42, Effect) X(Error, 43, Effect) X(Fail, 44, Effect) X(IceBoxOpen, 45, Effect)               \
    X(IceBoxClose, 46, Effect) X(Jump, 47, Effect) X(MagicShineLightSpell03, 48, Effect)                     \
    X(MenuButtonClick, 49, Effect) X(Positive4, 50, Effect) X(Positive6, 51, Effect) X(Pour, 52, Effect)     \
    X(Eat1, 53, Effect) X(Eat2, 54, Effect) X(Eat3, 55, Effect) X(Eat4, 56, Effect)                          \
    X(ShellFall4, 57, Effect) X(SmallBox, 58, Effect) X(WatterBubbling, 59, Effect)                          \
    X(WaterSplash, 60, Effect)                                                                               \
    X(CharCat, 61, Character) X(CharCow1_1, 62, Character) X(CharCow1_2, 63, Character)                      \
    X(CharCow1_3, 64, Character) X(CharCow1_4, 65, Character) X(CharCow1_5, 66, Character)                   \
    X(CharCow2_1, 67, Character) X(CharCow2_2, 68, Character) X(CharCow2_3, 69, Character)                   \
    X(CharCow2_4, 70, Character) X(CharBull1, 71, Character) X(CharBull2, 72, Character)                     \
    X(CharPig1, 73, Character) X(CharPig2, 74, Character) X(CharPig3, 75, Character)                         \
    X(CharBear1, 76, Character) X(CharBear2, 77, Character) X(CharDog1, 78, Character)                       \
    X(CharLisa1, 79, Character) X(CharMom1, 80, Character) X(CharMom2, 81, Character)                        \
    X(CharRabbit1, 82, Character)                                                                            \
    X(JumpIn, 83, Effect) X(JumpOut, 84, Effect) X(PickOnCharacter, 85, Effect)
// clang-format on

enum class ESoundName : int {
    NONE = -1,
#define POLYANKA_SOUND_ENUMERATOR(name, value, soundClass) name = value,
    POLYANKA_SOUND_GROUPS(POLYANKA_SOUND_ENUMERATOR)
#undef POLYANKA_SOUND_ENUMERATOR
};

struct SoundGroup {
    ESoundName Value;
    const char* Name;
    SoundClass Class;
};

// The list above as data, in value order.
inline constexpr SoundGroup kSoundGroups[] = {
#define POLYANKA_SOUND_ROW(name, value, soundClass) {ESoundName::name, #name, SoundClass::soundClass},
    POLYANKA_SOUND_GROUPS(POLYANKA_SOUND_ROW)
#undef POLYANKA_SOUND_ROW
};

namespace sound_groups_detail {

// Scene data holds the numbers, so a row added out of order, a number given
// twice or a new gap would silently shift what old data plays.
constexpr bool ValuesAscendFromZeroWithOnlyTheReservedGap() {
    int expected = 0;
    for (const SoundGroup& group : kSoundGroups) {
        if (expected == 28) ++expected;
        if (static_cast<int>(group.Value) != expected++) return false;
    }
    return true;
}

constexpr bool EveryRowHasAClass() {
    for (const SoundGroup& group : kSoundGroups)
        if (group.Class == SoundClass::None) return false;
    return true;
}

}  // namespace sound_groups_detail

static_assert(sound_groups_detail::ValuesAscendFromZeroWithOnlyTheReservedGap(),
              "sound groups must be listed by value, 0.. without gaps except the reserved 28");
static_assert(sound_groups_detail::EveryRowHasAClass(), "every sound group has a voice class");

enum class PlayListNames : int { Music = 0, Gameplay = 1 };

// The group name of a value ("CorrectMove3"); empty for NONE, 28 and values
// outside the table.
std::string ToString(ESoundName sound);
std::string ToString(PlayListNames playlist);
std::optional<ESoundName> SoundFromName(const std::string& name);

// None for NONE and values outside the table; the reserved 28 keeps the class
// of the block it sits in (Announcer).
SoundClass ClassOf(ESoundName sound);
