/*
 * Passes named events to listeners through one process-wide map created on first use. Only
 * AddListener creates entries; the other calls look names up and ignore unknown ones. Nothing here
 * locks, so calls must not overlap between threads.
 */
#include "engine/core/message_bus.h"

#include "engine/core/automation_output.h"

namespace engine {

std::map<std::string, Event<>>& MessageBus::Events() {
    static std::map<std::string, Event<>> events;
    return events;
}

void MessageBus::AddListener(const std::string& name, const void* owner, std::function<void()> fn) {
    Events()[name].Add(owner, std::move(fn));
}

void MessageBus::RemoveListener(const std::string& name, const void* owner) {
    auto it = Events().find(name);
    if (it != Events().end()) it->second.Remove(owner);
}

void MessageBus::Broadcast(const std::string& name) {
    // Emitted before the lookup, so a broadcast without listeners is reported too.
    AutomationOutput::Emit({{"ev", "bus"}, {"name", name}});
    auto it = Events().find(name);
    // Adding a new name from a listener leaves this iterator valid, but Clear would destroy the
    // Event while it runs.
    if (it != Events().end()) it->second.Invoke();
}

int MessageBus::ListenerCount(const std::string& name) {
    auto it = Events().find(name);
    return it == Events().end() ? 0 : it->second.ListenerCount();
}

void MessageBus::Clear() {
    Events().clear();
}

}  // namespace engine
