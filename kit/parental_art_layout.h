/*
 * Gives the fixed measures and the action table from which the timer and gate windows are built. A
 * place inside a window counts from the centre of its parent object, so moving a parent moves all
 * that hangs on it. The table is looked up by an action's number, so one row supplies the picture,
 * icon, caption and moving parts of that action together.
 */
#pragma once

#include <array>

#include "engine/core/math.h"
#include "parental/action_animation.h"

// Where the parental control's pieces go, in canvas units of the 1920 x 1080
// design (y up), and which pictures they show. The pictures are drawn by
// tools/art/parental_art.py to these sizes.
namespace kit {

using Motion = Nivra::Timer::ActionAnimation::Motion;

inline constexpr engine::Vec2 kTimerButtonSize{130, 130};
// From the top-right corner of what the canvas shows.
inline constexpr engine::Vec2 kTimerButtonOffset{-95, -95};

inline constexpr engine::Vec2 kTimerPanelSize{1240, 880};
inline constexpr engine::Vec2 kPageButtonSize{300, 120};
// With buttons 120 high this spans -390 to -270, which leaves 50 above the timer panel's bottom
// edge at -440.
inline constexpr float kPageButtonY = -330;
inline constexpr engine::Vec2 kPickerPlace{-300, 10};
inline constexpr engine::Vec2 kPickerSize{200, 300};
// Three entries fill the 300 high picker, so a minute in the middle shows with its neighbours
// above and below.
inline constexpr float kPickerEntry = 100;
inline constexpr engine::Vec2 kActionsPlace{250, 10};
inline constexpr engine::Vec2 kActionButtonSize{140, 140};
inline constexpr engine::Vec2 kActionButtonSpacing{175, 180};

inline constexpr engine::Vec2 kGatePanelSize{820, 840};
inline constexpr float kGateAnswersY = 95;
inline constexpr float kKeypadTopY = -35;
// Leaves 15 between keys. The rows land at -35, -160 and -285, so the lowest key ends at -340,
// above the panel's edge at -420.
inline constexpr float kKeySpacing = 125;
inline constexpr engine::Vec2 kKeySize{110, 110};

inline constexpr engine::Vec2 kSumPanelSize{1000, 640};
inline constexpr float kSumAnswersY = -140;
inline constexpr float kSumAnswerSpacing = 180;

inline constexpr engine::Vec2 kActionPictureSize{1100, 760};
inline constexpr engine::Vec2 kActionPicturePlace{0, 45};
// Counts from the picture's centre, because the caption hangs on the animation object: -445 + 45
// gives -400 on the canvas. Its box, 110 high, then starts at -345, just under the picture's
// bottom edge at -335.
inline constexpr float kCaptionY = -445;

// A null Picture ends the list of parts, so a lone part has to stand in the first slot.
struct ActionPartArt {
    const char* Picture = nullptr;
    engine::Vec2 Size;
    engine::Vec2 Place;  // from the picture's centre
    Motion Kind = Motion::Bob;
    // Read according to Kind: the table gives Pulse values such as 1.12 but Bob values such as 40
    // or -60, so a new Kind needs a new Amount.
    float Amount = 0;
    float Seconds = 1;
};

struct ActionArt {
    const char* Picture;
    const char* Icon;
    const char* Caption;
    std::array<ActionPartArt, 2> Parts;
};

// In ActionName order.
inline const std::array<ActionArt, 7> kActionArt = {{
    {"pictures/timer/actions/none.svg",
     "pictures/timer/icons/none.svg",
     "Время игры закончилось",
     {{{"pictures/timer/anim/none_0.svg", {300, 300}, {230, 40}, Motion::Sway, 8, 0.5f},
       {"pictures/timer/anim/none_1.svg", {180, 180}, {420, 230}, Motion::Pulse, 1.12f, 0.9f}}}},
    {"pictures/timer/actions/toSleep.svg",
     "pictures/timer/icons/toSleep.svg",
     "Пора спать",
     {{{"pictures/timer/anim/toSleep_0.svg", {200, 200}, {200, 170}, Motion::Bob, 40, 1.4f},
       {"pictures/timer/anim/toSleep_1.svg", {170, 170}, {-360, 230}, Motion::Sway, 8, 2.0f}}}},
    {"pictures/timer/actions/toEat.svg",
     "pictures/timer/icons/toEat.svg",
     "Пора кушать",
     {{{"pictures/timer/anim/toEat_0.svg", {150, 260}, {220, -40}, Motion::Sway, 14, 0.6f},
       {"pictures/timer/anim/toEat_1.svg", {130, 120}, {305, 60}, Motion::Bob, 30, 1.1f}}}},
    {"pictures/timer/actions/brushTeeth.svg",
     "pictures/timer/icons/brushTeeth.svg",
     "Пора чистить зубы",
     {{{"pictures/timer/anim/brushTeeth_0.svg", {320, 120}, {70, -100}, Motion::Sway, 10, 0.35f},
       {"pictures/timer/anim/brushTeeth_1.svg", {200, 160}, {-150, 60}, Motion::Pulse, 1.15f, 0.7f}}}},
    {"pictures/timer/actions/clean.svg",
     "pictures/timer/icons/clean.svg",
     "Пора убирать игрушки",
     {{{"pictures/timer/anim/clean_0.svg", {150, 150}, {-250, 40}, Motion::Bob, 60, 0.7f},
       {"pictures/timer/anim/clean_1.svg", {140, 140}, {260, 20}, Motion::Sway, 15, 0.9f}}}},
    {"pictures/timer/actions/walk.svg",
     "pictures/timer/icons/walk.svg",
     "Пора гулять",
     {{{"pictures/timer/anim/walk_0.svg", {220, 220}, {110, 240}, Motion::Pulse, 1.1f, 1.2f},
       {"pictures/timer/anim/walk_1.svg", {130, 110}, {-260, 100}, Motion::Bob, 50, 0.8f}}}},
    {"pictures/timer/actions/washUp.svg",
     "pictures/timer/icons/washUp.svg",
     "Пора умываться",
     {{{"pictures/timer/anim/washUp_0.svg", {90, 120}, {-40, 70}, Motion::Bob, -60, 0.6f},
       {"pictures/timer/anim/washUp_1.svg", {220, 180}, {230, 40}, Motion::Pulse, 1.15f, 0.8f}}}},
}};

}  // namespace kit
