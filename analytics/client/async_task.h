#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace Lumeno::DataPlatform::Core {

class TaskScope;

// A routine of the analytics core that can wait for sends. It starts at once
// and runs up to its first wait. Awaiting it from another routine resumes that
// routine when it ends (errors are rethrown there); a routine that nobody
// awaits is handed to a TaskScope, which frees it when it ends.
class AsyncTask {
  public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr error;
        TaskScope* scope = nullptr;

        AsyncTask get_return_object() { return AsyncTask(Handle::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    AsyncTask(AsyncTask&& o) noexcept : _h(std::exchange(o._h, {})) {}
    AsyncTask& operator=(AsyncTask&& o) noexcept {
        if (this != &o) {
            if (_h) _h.destroy();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    AsyncTask(const AsyncTask&) = delete;
    ~AsyncTask() {
        if (_h) _h.destroy();
    }

    bool IsDone() const { return !_h || _h.done(); }
    Handle Release() { return std::exchange(_h, {}); }

    bool await_ready() const noexcept { return IsDone(); }
    void await_suspend(std::coroutine_handle<> continuation) noexcept {
        _h.promise().continuation = continuation;
    }
    void await_resume() const {
        if (_h && _h.promise().error) std::rethrow_exception(_h.promise().error);
    }

  private:
    explicit AsyncTask(Handle h) : _h(h) {}
    Handle _h;
};

}  // namespace Lumeno::DataPlatform::Core
