#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class Runtime;

// Behaviour attached to a scene object. The runtime calls the lifecycle steps in
// the engine's order: Awake and OnEnable for every object of a loading scene
// before any Start; Start once before the component's first Update; OnEnable and
// OnDisable on every change of the enabled/active state; OnDestroy last.
class Component : public Object {
  public:
    Component() = default;
    Component(const Component& o) : Object(o), _enabled(o._enabled) {}
    ~Component() override = default;

    GameObject* GetGameObject() const { return _gameObject; }
    Transform& GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // The class name without namespaces, e.g. "PlaceController".
    std::string TypeName() const;

    // Copy for object duplication (templates copied into the scene). Components
    // that can be copied return a copy; the default cannot.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

    // Routines run on this component; ids are unique within the runtime.
    int StartRoutine(Routine routine);
    void StopRoutine(int id);
    void StopAllRoutines();

    // Lifecycle steps.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Application notifications.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

  private:
    friend class GameObject;
    friend class Runtime;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableDelivered = false;  // OnEnable ran and OnDisable has not yet
    bool _destroyed = false;
    bool _wantsUpdate = true;
};

// Helper for copyable components: `class Foo : public CloneableComponent<Foo>`.
template <class Derived, class Base = Component>
class CloneableComponent : public Base {
  public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine
