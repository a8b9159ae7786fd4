#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/event.h"

namespace engine {

// String-keyed broadcast used by the timer package's windows and gates.
class MessageBus {
  public:
    static void AddListener(const std::string& name, const void* owner, std::function<void()> fn);
    static void RemoveListener(const std::string& name, const void* owner);
    static void Broadcast(const std::string& name);
    static int ListenerCount(const std::string& name);
    static void Clear();

  private:
    static std::map<std::string, Event<>>& Events();
};

}  // namespace engine
