/*
 * Queues work from other threads under a mutex and runs it in posting order on the thread that
 * calls Drain.
 */
#include "engine/core/main_thread_dispatcher.h"

namespace engine {

void MainThreadDispatcher::Post(std::function<void()> work) {
    std::lock_guard lock(_mutex);
    _queue.push_back(std::move(work));
}

int MainThreadDispatcher::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        batch.swap(_queue);
    }
    // Run without the lock, so work may itself call Post.
    for (auto& w : batch) w();
    return static_cast<int>(batch.size());
}

bool MainThreadDispatcher::Empty() const {
    std::lock_guard lock(_mutex);
    return _queue.empty();
}

}  // namespace engine
