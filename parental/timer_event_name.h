#pragma once

namespace Nivra::Timer {

// The timer package's message-bus events; each is broadcast under its value's
// name exactly ("timerWindowOnOff"). parentControl is never broadcast.
enum class TimerEventName { parentControl = 0, timerWindowOnOff = 1, hideBlock = 2, showBlock = 3 };

constexpr const char* ToString(TimerEventName name) {
    switch (name) {
        case TimerEventName::parentControl:
            return "parentControl";
        case TimerEventName::timerWindowOnOff:
            return "timerWindowOnOff";
        case TimerEventName::hideBlock:
            return "hideBlock";
        case TimerEventName::showBlock:
            return "showBlock";
    }
    return "";
}

// Why the timer gate was opened.
enum class GameButton { none = 0, timerWindowOnOff = 1 };

}  // namespace Nivra::Timer
