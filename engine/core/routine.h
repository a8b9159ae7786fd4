#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

// A timed routine of a component, written as a C++20 coroutine:
//
//   Routine Blink() { co_await WaitForSeconds(2); Hide(); }
//   StartRoutine(Blink());
//
// It runs at once up to its first wait, then resumes in the frame loop. The
// runtime ends it when its component's object is deactivated or destroyed, or
// when the component stops its routines. Write routines as member functions or
// free functions taking their arguments by value: a lambda's captures do not
// outlive the call that made the coroutine.
class Routine {
  public:
    struct promise_type {
        double wakeAt = 0;
        int64_t wakeFrame = 0;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_h) _h.destroy();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (_h) _h.destroy();
    }
    Handle Release() { return std::exchange(_h, {}); }

  private:
    explicit Routine(Handle h) : _h(h) {}
    Handle _h;
};

// Waits the given game seconds; resumes at the first frame whose game time has
// reached the end of the wait, and never in the frame that started it.
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine
