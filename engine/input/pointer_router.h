#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/pointer_event.h"
#include "engine/input/trigger_system.h"

namespace engine {

class Component;
class GameObject;

// Turns raw pointer events into handler calls. Events are queued and handled in
// the Input phase of the next frame, in order; then the triggers are stepped.
// One pointer at a time: while one is down, every other pointer is ignored.
// A press belongs to the scene it began on: one that is down (or still waiting
// in the queue) when another scene loads reaches nothing, move or release,
// and holds the pointer until it is lifted.
class PointerRouter : public RuntimeService {
  public:
    PointerRouter();
    ~PointerRouter() override;
    PointerRouter(const PointerRouter&) = delete;
    PointerRouter& operator=(const PointerRouter&) = delete;

    void InjectPress(Vec2 px, int pointerId = 0);
    void InjectMove(Vec2 px, int pointerId = 0);
    void InjectRelease(Vec2 px, int pointerId = 0);

    bool IsPointerDown() const { return _down; }
    // What the held pointer went down on, while it can still be told.
    GameObject* PressTarget() const;

    // Presses that begin within the next `seconds` of game time reach
    // nothing (a scene just loaded, where a late tap meant for the one
    // before would land on whatever lies under it).
    void IgnorePressesFor(double seconds);

    // The Input-phase step.
    void Process();

  private:
    enum class Action { Press, Move, Release };
    struct Queued {
        Action What;
        Vec2 Px;
        int Id;
        // Injected before the scene that is now loaded.
        bool Stale = false;
    };
    enum class Call { Down, Drag, Up, Click };

    void Handle(const Queued& e);
    void OnSceneLoaded();
    void Press(Vec2 px, int id, bool reachNothing);
    void Release(Vec2 px);
    void FlushDrag();
    void Deliver(Call call, Vec2 px);
    bool TargetUsable();

    Runtime* _runtime;
    std::vector<Queued> _queue;
    std::vector<Queued> _handling;
    std::vector<Ref<Component>> _handlers;
    bool _down = false;
    int _pointerId = 0;
    Ref<GameObject> _target;
    bool _targetLost = false;
    Vec2 _lastPx;
    bool _moved = false;
    double _ignorePressesUntil = -1;
    TriggerSystem _triggers;
};

}  // namespace engine
