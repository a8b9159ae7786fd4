#include "analytics/client/task_scope.h"

#include <exception>
#include <vector>

#include "engine/core/log.h"

namespace Lumeno::DataPlatform::Core {

void AsyncTask::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (std::coroutine_handle<> awaiting = p.continuation) {
        // A plain call rather than handing the handle back: that hand-over
        // needs a guaranteed tail call, which WebAssembly has only as an
        // optional feature that older browsers lack. The stack grows by one
        // routine per task awaiting a task, a few at most. Nothing of this
        // frame is touched after the call: the awaiting routine frees it.
        awaiting.resume();
        return;
    }
    if (p.scope) p.scope->Ended(h);
}

TaskScope::~TaskScope() {
    // The loop walks a copy, so destructors run by a dying frame cannot invalidate the iteration
    // by changing _running.
    std::vector<void*> left(_running.begin(), _running.end());
    _running.clear();
    for (void* address : left) AsyncTask::Handle::from_address(address).destroy();
}

void TaskScope::Spawn(AsyncTask task) {
    if (task.IsDone()) {
        AsyncTask::Handle h = task.Release();
        if (h) {
            Report(h.promise().error);
            h.destroy();
        }
        return;
    }
    AsyncTask::Handle h = task.Release();
    h.promise().scope = this;
    _running.insert(h.address());
}

void TaskScope::Ended(AsyncTask::Handle h) {
    _running.erase(h.address());
    Report(h.promise().error);
    h.destroy();
}

void TaskScope::Report(const std::exception_ptr& error) {
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("DataPlatform Analytics error: ") + e.what());
    } catch (...) {
        engine::Log::Error("DataPlatform Analytics error: unknown");
    }
}

}  // namespace Lumeno::DataPlatform::Core
