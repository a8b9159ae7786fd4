#include "framework/e_sound_name.h"

#include <array>

namespace {

constexpr int kLast = 85;

// Indexed by value; "" marks the reserved 28.
constexpr std::array<const char*, kLast + 1> kNames = {
    "Color",
    "Cooking",
    "Food",
    "Forms",
    "Memory",
    "PlaceRoom",
    "Search",
    "Size",
    "Sort",
    "CorrectMove1",
    "CorrectMove2",
    "CorrectMove3",
    "CorrectMove4",
    "CorrectMove5",
    "CorrectMove6",
    "CorrectMove7",
    "WrongMove1",
    "WrongMove2",
    "WrongMove3",
    "WrongMove4",
    "WrongMove5",
    "WinWindow1",
    "WinWindow2",
    "WinWindow3",
    "WinWindow4",
    "WinWindow5",
    "WinWindow6",
    "WinWindow7",
    "",
    "PickAnyGame",
    "PlayAgain",
    "StartUp",
    "Wait5SecWinWindow",
    "Boing",
    "BubbleEffect",
    "BubbleEffect03",
    "BubbleEffectCreate",
    "BubbleFall",
    "BubbleHit9",
    "CollectItem03",
    "DirtRicePouringGravelDebris05",
    "DoorClose",
    "DoorOpen",
    "Error",
    "Fail",
    "IceBoxOpen",
    "IceBoxClose",
    "Jump",
    "MagicShineLightSpell03",
    "MenuButtonClick",
    "Positive4",
    "Positive6",
    "Pour",
    "Eat1",
    "Eat2",
    "Eat3",
    "Eat4",
    "ShellFall4",
    "SmallBox",
    "WatterBubbling",
    "WaterSplash",
    "CharCat",
    "CharCow1_1",
    "CharCow1_2",
    "CharCow1_3",
    "CharCow1_4",
    "CharCow1_5",
    "CharCow2_1",
    "CharCow2_2",
    "CharCow2_3",
    "CharCow2_4",
    "CharBull1",
    "CharBull2",
    "CharPig1",
    "CharPig2",
    "CharPig3",
    "CharBear1",
    "CharBear2",
    "CharDog1",
    "CharLisa1",
    "CharMom1",
    "CharMom2",
    "CharRabbit1",
    "JumpIn",
    "JumpOut",
    "PickOnCharacter",
};

}  // namespace

std::string ToString(ESoundName sound) {
    int v = static_cast<int>(sound);
    return v < 0 || v > kLast ? std::string() : std::string(kNames[v]);
}

std::string ToString(PlayListNames playlist) {
    return playlist == PlayListNames::Music ? "Music" : "Gameplay";
}

std::optional<ESoundName> SoundFromName(const std::string& name) {
    if (name.empty()) return std::nullopt;
    for (int v = 0; v <= kLast; ++v)
        if (name == kNames[v]) return static_cast<ESoundName>(v);
    return std::nullopt;
}

SoundClass ClassOf(ESoundName sound) {
    int v = static_cast<int>(sound);
    if (v < 0 || v > kLast) return SoundClass::None;
    if (v <= 8) return SoundClass::GameIntro;
    if (v <= 32) return SoundClass::Announcer;
    if (v >= 61 && v <= 82) return SoundClass::Character;
    return SoundClass::Effect;
}
