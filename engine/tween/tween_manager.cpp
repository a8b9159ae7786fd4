#include "engine/tween/tween_manager.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine {

TweenManager::TweenManager() : _runtime(&Runtime::Current()) {
    _runtime->AddFrameHook(FramePhase::AfterRoutines, this, [this](float dt) { Update(dt); });
}

TweenManager::~TweenManager() {
    _runtime->RemoveFrameHooks(this);
}

void TweenManager::Add(std::unique_ptr<Tween> tween) {
    tween->_manager = this;
    tween->_bornFrame = Time::FrameCount();
    _newcomers.push_back(std::move(tween));
}

std::unique_ptr<Tween> TweenManager::Release(Tween* tween) {
    for (auto* list : {&_newcomers, &_running}) {
        auto it = std::find_if(list->begin(), list->end(), [tween](auto& p) { return p.get() == tween; });
        if (it == list->end()) continue;
        std::unique_ptr<Tween> owned = std::move(*it);
        // While updating, the running list is being walked: leave the empty slot for the sweep.
        if (!(_updating && list == &_running)) list->erase(it);
        return owned;
    }
    return nullptr;
}

void TweenManager::AdmitNewcomers() {
    int64_t frame = Time::FrameCount();
    auto admitted = std::stable_partition(_newcomers.begin(), _newcomers.end(),
                                          [frame](auto& t) { return t && t->_bornFrame < frame; });
    std::move(_newcomers.begin(), admitted, std::back_inserter(_running));
    _newcomers.erase(_newcomers.begin(), admitted);
}

void TweenManager::Update(float dt) {
    Sweep();
    AdmitNewcomers();
    _updating = true;
    // By index: callbacks may release (null) slots; new tweens go to the newcomers.
    for (size_t i = 0; i < _running.size(); ++i) {
        Tween* t = _running[i].get();
        if (!t || t->_killed || !t->_playing) continue;
        if (!t->TargetsAlive()) {
            t->MarkKilled();
            continue;
        }
        t->GoTo(t->_time + dt);
    }
    _updating = false;
    Sweep();
}

void TweenManager::Sweep() {
    auto gone = [](const std::unique_ptr<Tween>& t) { return !t || t->_killed; };
    std::erase_if(_running, gone);
    std::erase_if(_newcomers, gone);
}

void TweenManager::KillAll() {
    // Marked now, freed at the next sweep: a callback calling this may be
    // running inside one of these tweens.
    for (auto* list : {&_running, &_newcomers})
        for (size_t i = 0; i < list->size(); ++i)
            if (Tween* t = (*list)[i].get()) t->MarkKilled();
}

int TweenManager::KillTweensOf(const Object* object, bool complete) {
    if (!object) return 0;
    std::vector<Tween*> doomed;
    for (auto* list : {&_running, &_newcomers})
        for (auto& t : *list)
            if (t && !t->_killed && t->Targets(object)) doomed.push_back(t.get());
    // Completions may kill others in the list; those are skipped (still allocated).
    for (Tween* t : doomed) t->Kill(complete);
    return static_cast<int>(doomed.size());
}

int TweenManager::ActiveCount() const {
    auto alive = [](const std::unique_ptr<Tween>& t) { return t && !t->_killed; };
    return static_cast<int>(std::count_if(_running.begin(), _running.end(), alive) +
                            std::count_if(_newcomers.begin(), _newcomers.end(), alive));
}

}  // namespace engine
