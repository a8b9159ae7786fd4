#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/input/collider2d.h"

// Common base of every game's controller. T is the concrete controller, T1 the
// game's object model; each kind of game keeps its own win score.
template <class T, class T1>
class BaseController : public engine::Component {
public:
    // Scored moves that end the game; copied from the scene data on creation.
    static inline int WinScore = 0;
    int WinScoreFromGame = 0;

    // Raised by the models.
    engine::Event<T1*> OnDrop;
    engine::Event<T1*> OnClick;

    // Waits `duration` game seconds, then calls back; cancelled (and never
    // calling back) when the controller's routines are stopped.
    engine::Routine Timer(float duration, std::function<void()> callback) {
        co_await engine::WaitForSeconds(duration);
        if (callback) callback();
    }
};

// Common base of every object the child touches.
template <class T, class T1>
class BaseModel : public engine::Component {
public:
    engine::Ref<T> controller;  // scene data
    engine::Ref<engine::Collider2D> Collider;
};

// A slot of a set: the models that can appear in it, in scene-data order.
template <class T, class T1>
class BaseParent : public engine::Component {
public:
    std::vector<T1*> Models;
};
