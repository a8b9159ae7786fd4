#include "shell/component_extensions.h"

#include "engine/core/log.h"

engine::Routine ComponentExtensions::DoAfterSeconds(engine::Component*, std::function<void()> action,
                                                    float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // A missing action is a mistake of the caller, not a reason to bring the game down.
    if (!action) {
        engine::Log::Error("[ComponentExtensions.DoAfterSeconds] No action was given");
        co_return;
    }
    action();
}
