#pragma once

#include <optional>
#include <string>

// The sound groups of the game. A value's name is the name of the audio
// manager's group that plays it; values are stored as integers in scene data,
// so the numbering is fixed (28 is reserved and has no group).
enum class ESoundName : int {
    NONE = -1,
    Color = 0,
    Cooking,
    Food,
    Forms,
    Memory,
    PlaceRoom,
    Search,
    Size,
    Sort,
    CorrectMove1 = 9,
    CorrectMove2,
    CorrectMove3,
    CorrectMove4,
    CorrectMove5,
    CorrectMove6,
    CorrectMove7,
    WrongMove1 = 16,
    WrongMove2,
    WrongMove3,
    WrongMove4,
    WrongMove5,
    WinWindow1 = 21,
    WinWindow2,
    WinWindow3,
    WinWindow4,
    WinWindow5,
    WinWindow6,
    WinWindow7,
    PickAnyGame = 29,
    PlayAgain,
    StartUp,
    Wait5SecWinWindow,
    Boing = 33,
    BubbleEffect,
    BubbleEffect03,
    BubbleEffectCreate,
    BubbleFall,
    BubbleHit9,
    CollectItem03,
    DirtRicePouringGravelDebris05,
    DoorClose,
    DoorOpen,
    Error,
    Fail,
    IceBoxOpen,
    IceBoxClose,
    Jump,
    MagicShineLightSpell03,
    MenuButtonClick,
    Positive4,
    Positive6,
    Pour,
    Eat1,
    Eat2,
    Eat3,
    Eat4,
    ShellFall4,
    SmallBox,
    WatterBubbling,
    WaterSplash,
    CharCat = 61,
    CharCow1_1,
    CharCow1_2,
    CharCow1_3,
    CharCow1_4,
    CharCow1_5,
    CharCow2_1,
    CharCow2_2,
    CharCow2_3,
    CharCow2_4,
    CharBull1,
    CharBull2,
    CharPig1,
    CharPig2,
    CharPig3,
    CharBear1,
    CharBear2,
    CharDog1,
    CharLisa1,
    CharMom1,
    CharMom2,
    CharRabbit1,
    JumpIn = 83,
    JumpOut,
    PickOnCharacter,
};

enum class PlayListNames : int { Music = 0, Gameplay = 1 };

// The group name of a value ("CorrectMove3"); empty for NONE, 28 and values
// outside the table.
std::string ToString(ESoundName sound);
std::string ToString(PlayListNames playlist);
std::optional<ESoundName> SoundFromName(const std::string& name);

// The voice classes that decide how sounds may overlap.
enum class SoundClass { None, GameIntro, Announcer, Character, Effect };
SoundClass ClassOf(ESoundName sound);
