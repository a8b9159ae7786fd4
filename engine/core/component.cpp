/*
 * Delivers enable and disable callbacks when a component's own flag changes, builds its readable
 * type name and forwards routine calls to the current runtime. GameObject delivers the same
 * callbacks on activation, and both sides test and set the same flags, which keeps Awake single
 * and OnEnable paired with OnDisable.
 */
#include "engine/core/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroyed && _gameObject && _gameObject->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // The new value is already stored, so a component on an inactive object only remembers it;
    // GameObject reads it when activation is delivered.
    if (!_gameObject || !_gameObject->_lifecycleLive || !_gameObject->ActiveInHierarchy() || _destroyed)
        return;
    if (enabled) {
        if (!_awoken) {
            // Set before the call, so that toggling from inside Awake cannot run it twice.
            _awoken = true;
            Awake();
        }
        if (!_enableDelivered) {
            _enableDelivered = true;
            OnEnable();
        }
    } else if (_enableDelivered) {
        _enableDelivered = false;
        OnDisable();
    }
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    // Drop namespaces of the outer name and of template arguments.
    std::string out;
    std::string word;
    for (size_t i = 0; i < name.size(); ++i) {
        char ch = name[i];
        if (ch == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            // What was gathered before "::" is a qualifier, so "engine::Foo<engine::Bar>" becomes
            // "Foo<Bar>".
            word.clear();
            ++i;
            continue;
        }
        if (ch == '<' || ch == '>' || ch == ',' || ch == ' ') {
            out += word;
            out += ch;
            word.clear();
        } else {
            word += ch;
        }
    }
    return out + word;
}

int Component::StartRoutine(Routine routine) {
    return Runtime::Current().StartRoutine(this, std::move(routine));
}
void Component::StopRoutine(int id) {
    Runtime::Current().StopRoutine(id);
}
void Component::StopAllRoutines() {
    Runtime::Current().StopRoutines(this);
}

}  // namespace engine
