#pragma once

#include <functional>
#include <string>
#include <unordered_set>

#include "analytics/client/async_task.h"

namespace Lumeno::DataPlatform::Core {

// Owns the routines that nobody awaits. A routine that ends is freed at once
// (its error, if any, goes to the log); the ones still waiting when the scope
// goes are destroyed with it, so no send result can resume a routine whose
// owner is gone. Main thread only.
class TaskScope {
  public:
    TaskScope() = default;
    ~TaskScope();
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;

    void Spawn(AsyncTask task);
    size_t Running() const { return _running.size(); }

    // Called by a routine of this scope as it ends.
    void Ended(AsyncTask::Handle h);

  private:
    static void Report(const std::exception_ptr& error);
    std::unordered_set<void*> _running;
};

}  // namespace Lumeno::DataPlatform::Core
