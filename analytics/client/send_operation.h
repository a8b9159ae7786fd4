#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <utility>

#include "analytics/client/sending_result.h"

namespace Lumeno::DataPlatform::Core::Net {

// The awaitable answer of one send. The sender completes it on the main thread
// (through the engine's dispatcher), so an awaiting routine always resumes on
// the main thread and the state below is touched by that thread alone.
class SendOperation {
  public:
    struct State {
        std::optional<SendingResult> result;
        std::coroutine_handle<> waiter;
    };

    SendOperation() : _state(std::make_shared<State>()) {}
    SendOperation(SendOperation&& o) noexcept : _state(std::move(o._state)) {}
    SendOperation& operator=(SendOperation&& o) noexcept {
        Forget();
        _state = std::move(o._state);
        return *this;
    }
    SendOperation(const SendOperation&) = delete;
    SendOperation& operator=(const SendOperation&) = delete;
    // A routine destroyed while it waits must never be resumed.
    ~SendOperation() { Forget(); }

    std::shared_ptr<State> SharedState() const { return _state; }
    bool IsDone() const { return _state && _state->result.has_value(); }
    const SendingResult& Result() const { return *_state->result; }

    bool await_ready() const noexcept { return IsDone(); }
    void await_suspend(std::coroutine_handle<> h) noexcept { _state->waiter = h; }
    SendingResult await_resume() const { return *_state->result; }

    // Main thread only: stores the result and resumes the waiting routine.
    static void Complete(const std::shared_ptr<State>& state, SendingResult result) {
        state->result = std::move(result);
        if (auto waiter = std::exchange(state->waiter, {})) waiter.resume();
    }

  private:
    void Forget() {
        if (_state) _state->waiter = {};
    }
    std::shared_ptr<State> _state;
};

}  // namespace Lumeno::DataPlatform::Core::Net
