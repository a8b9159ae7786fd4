/*
 * Maps actions to stored names through one table indexed by value, so its order must follow the
 * enum.
 */
#include "framework/kid_action_signals.h"

#include <array>

namespace Nivra::Timer {

namespace {
constexpr std::array<const char*, kActionCount> kNames = {"none",  "toSleep", "toEat", "brushTeeth",
                                                          "clean", "walk",    "washUp"};
}

std::string ToString(ActionName action) {
    const int i = static_cast<int>(action);
    return i >= 0 && i < kActionCount ? kNames[static_cast<size_t>(i)] : "none";
}

// On an unknown name action keeps its old value; "none" is a known name and returns true.
bool ActionFromName(const std::string& name, ActionName& action) {
    for (int i = 0; i < kActionCount; ++i)
        if (name == kNames[static_cast<size_t>(i)]) {
            action = static_cast<ActionName>(i);
            return true;
        }
    return false;
}

}  // namespace Nivra::Timer
