#pragma once

#include "engine/core/math.h"

namespace engine {

// What a game piece tells a script about the right move for it now, so that a
// script can play any game to its end without knowing its layout. The game
// itself never reads it: it only reports what the game already knows.
struct AutomationGoal {
    enum class Kind { None, DropAt, Tap };
    Kind kind = Kind::None;
    // DropAt: the world position where a drop counts as right.
    Vec2 dropAt;
    // Tap: whether a tap on the piece now is a right answer.
    bool tapIsRight = false;
    // DropAt: the world box (lowest and highest corner) inside which a drop
    // counts as right, when the game knows one beyond dropAt itself.
    bool hasDropBox = false;
    Vec2 dropBoxMin, dropBoxMax;

    static AutomationGoal DropAt(Vec2 at) { return {Kind::DropAt, at, false, false, {}, {}}; }
    static AutomationGoal DropAt(Vec2 at, Vec2 boxMin, Vec2 boxMax) {
        return {Kind::DropAt, at, false, true, boxMin, boxMax};
    }
    static AutomationGoal Tap(bool right) { return {Kind::Tap, {}, right, false, {}, {}}; }
};

// A component that is a game piece (a drag or tap game's model) derives from this.
class ReportsAutomationGoal {
  public:
    virtual ~ReportsAutomationGoal() = default;
    virtual AutomationGoal Goal() const = 0;
};

}  // namespace engine
