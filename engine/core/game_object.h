#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

// A scene object: a name, a transform, children, components, an active flag and
// tags. Parents own their children; scenes own their roots.
class GameObject : public Object {
  public:
    // A new object in the scene being built or, at run time, the active scene;
    // under `parent` when given. Active by default. The name is taken as given:
    // keeping it unique among siblings is up to the code that chooses it.
    static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
    // Deep copy of `original` (components that can be copied), placed at the
    // world position and rotation given, under `parent` or at the scene root.
    // The copy is named to be unique among its new siblings (among the roots of
    // the loaded scenes for a root): the original's name when that is free, else
    // "<name>(1)", "<name>(2)"... with the lowest free number, so that every
    // copy has a path of its own.
    static GameObject* Instantiate(const GameObject& original, Vec3 position, Quat rotation,
                                   GameObject* parent = nullptr);
    // Destruction happens at the end of the frame.
    static void Destroy(GameObject* object);

    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    GameObject* Parent() const { return _parent; }
    // Re-attach; the world position, rotation and scale stay as they were
    // unless worldPositionStays is false. A null parent makes it a scene root.
    // The name stays as it is: where an object goes is the game code's choice,
    // like the name it gave to Create, and a name that changed with a move would
    // lose the path that code and scripts know the object by.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
    GameObject* FindChild(const std::string& name) const;
    // "a/b/c" below this object.
    GameObject* Find(const std::string& path) const;
    std::string Path() const;
    Scene* GetScene() const { return _scene; }

    // Keep this object (its root) alive across scene loads.
    void DontDestroyOnLoad();
    bool IsDestroyPending() const { return _destroyPending; }

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyed) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyed) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || ActiveInHierarchy())
            if (T* t = GetComponent<T>()) return t;
        for (auto& ch : _children)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->_parent)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // The components of one kind (a class or an interface), looked up once and
    // kept until a component is added: what is asked every frame (the draw
    // list's drawables, canvases, masks) costs no cast. `fn(component, kind)`.
    template <class T, class F>
    void ForEachComponentOf(F&& fn) const {
        for (const auto& [c, p] : KindOf<T>().Found)
            if (!c->_destroyed) fn(*c, *static_cast<T*>(p));
    }
    // GetComponent<T> through the same kept lookup.
    template <class T>
    T* KeptComponent() const {
        for (const auto& [c, p] : KindOf<T>().Found)
            if (!c->_destroyed) return static_cast<T*>(p);
        return nullptr;
    }

    // Visit this object and all below it, depth first.
    void Walk(const std::function<void(GameObject&)>& fn);

  private:
    friend class Scene;
    friend class Runtime;
    friend class Component;

    struct Kind {
        const void* Key;  // one address per kind
        std::vector<std::pair<Component*, void*>> Found;
    };
    template <class T>
    static const void* KindKey() {
        static const char key = 0;
        return &key;
    }
    template <class T>
    const Kind& KindOf() const {
        const void* key = KindKey<T>();
        for (const Kind& k : _kinds)
            if (k.Key == key) return k;
        Kind& k = _kinds.emplace_back(Kind{key, {}});
        for (const auto& c : _components)
            if (T* t = dynamic_cast<T*>(c.get())) k.Found.emplace_back(c.get(), static_cast<void*>(t));
        return k;
    }

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> c);
    // Lifecycle delivery when the object's active-in-hierarchy state changes.
    void DeliverActivation(bool nowActive);
    void DeliverDestroy();
    std::unique_ptr<GameObject> DetachFromOwner();
    void AdoptInto(GameObject* parent, Scene* scene, std::unique_ptr<GameObject> self);
    void SetSceneRecursive(Scene* scene);

    std::string _name;
    std::string _tag = "Untagged";
    bool _activeSelf = true;
    bool _destroyPending = false;
    bool _lifecycleLive = false;  // the scene it belongs to has been brought to life
    Transform _transform{this};
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    mutable std::vector<Kind> _kinds;  // emptied when a component is added
};

}  // namespace engine
