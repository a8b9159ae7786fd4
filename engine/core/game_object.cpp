#include "engine/core/game_object.h"

#include <algorithm>
#include <cassert>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace engine {

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, then our components, so nothing sees a half-gone parent.
    _children.clear();
    _components.clear();
}

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    Runtime& rt = Runtime::Current();
    std::unique_ptr<GameObject> obj(new GameObject(name));
    GameObject* raw = obj.get();
    if (parent) {
        raw->AdoptInto(parent, parent->_scene, std::move(obj));
    } else {
        Scene* scene = rt.BuildingScene() ? rt.BuildingScene() : rt.ActiveScene();
        if (!scene) scene = &rt.PersistentScene();
        raw->AdoptInto(nullptr, scene, std::move(obj));
    }
    raw->_lifecycleLive = parent ? parent->_lifecycleLive : rt.BuildingScene() == nullptr;
    return raw;
}

void GameObject::AdoptInto(GameObject* parent, Scene* scene, std::unique_ptr<GameObject> self) {
    _parent = parent;
    SetSceneRecursive(scene);
    if (parent)
        parent->_children.push_back(std::move(self));
    else
        scene->_roots.push_back(std::move(self));
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& c : _children) c->SetSceneRecursive(scene);
}

namespace {

// Names held among the siblings a new child of `parent` would have: its children, or
// for a root the roots of every loaded scene, since paths begin at a root name
// whichever scene holds it. An object waiting for its end-of-frame destruction no
// longer holds its name: Find and the automation paths do not see it either.
std::unordered_set<std::string> NamesBeside(const GameObject* parent) {
    std::unordered_set<std::string> names;
    auto add = [&names](const std::vector<std::unique_ptr<GameObject>>& list) {
        for (auto& o : list)
            if (!o->IsDestroyPending()) names.insert(o->Name());
    };
    if (parent)
        add(parent->Children());
    else
        for (Scene* scene : Runtime::Current().LoadedScenes()) add(scene->Roots());
    return names;
}

// "DropEffect(2)" -> "DropEffect": drops a copy number as CopyName writes it.
std::string FamilyName(const std::string& name) {
    const size_t open = name.find_last_of('(');
    if (open == std::string::npos || name.back() != ')' || open + 2 >= name.size() || name[open + 1] == '0')
        return name;
    for (size_t i = open + 1; i + 1 < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return name;
    return name.substr(0, open);
}

// A copy keeps its original's name when no sibling holds it; otherwise it takes
// its family name with the lowest free copy number: "DropEffect", "DropEffect(1)",
// "DropEffect(2)"... A copy of "DropEffect(1)" is one more of the same family, not
// "DropEffect(1)(1)". The number goes in brackets without a space, because
// scripts split their commands at spaces, and brackets cannot be mistaken for a
// number the scene gave ("Star1", "Click_1"). Numbers freed by destruction are
// taken again.
std::string CopyName(const std::string& name, const GameObject* parent) {
    const auto taken = NamesBeside(parent);
    if (!taken.contains(name)) return name;
    const std::string family = FamilyName(name);
    for (int n = 1;; ++n) {
        std::string candidate = family + "(" + std::to_string(n) + ")";
        if (!taken.contains(candidate)) return candidate;
    }
}

}  // namespace

GameObject* GameObject::Instantiate(const GameObject& original, Vec3 position, Quat rotation,
                                    GameObject* parent) {
    // Build the copy inactive so that nothing wakes before it is complete, then
    // give it the original's own active flag.
    std::function<GameObject*(const GameObject&, GameObject*, bool)> copy =
        [&](const GameObject& src, GameObject* dstParent, bool isRoot) {
            // Only the top of the copy can meet a sibling of the same name: below it the
            // copied children keep the names they have beside each other.
            GameObject* dst = Create(isRoot ? CopyName(src._name, dstParent) : src._name, dstParent);
            dst->_activeSelf = isRoot ? false : src._activeSelf;
            dst->_tag = src._tag;
            dst->_transform.SetLocalPosition(src._transform.LocalPosition());
            dst->_transform.SetLocalRotation(src._transform.LocalRotation());
            dst->_transform.SetLocalScale(src._transform.LocalScale());
            for (auto& c : src._components) {
                if (c->_destroyed) continue;
                if (auto clone = c->Clone()) {
                    clone->_awoken = clone->_started = clone->_enableDelivered = clone->_destroyed = false;
                    dst->Attach(std::move(clone));
                } else {
                    Log::Warning("Component " + c->TypeName() + " of " + src._name + " cannot be copied");
                }
            }
            for (auto& ch : src._children) copy(*ch, dst, false);
            return dst;
        };
    GameObject* root = copy(original, parent, true);
    root->_transform.SetPosition(position);
    root->_transform.SetRotation(rotation);
    root->SetActive(original._activeSelf);
    return root;
}

void GameObject::Destroy(GameObject* object) {
    if (!object || object->_destroyPending) return;
    object->_destroyPending = true;
    Runtime::Current().ScheduleDestroy(object);
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->_parent)
        if (!o->_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    bool was = ActiveInHierarchy();
    _activeSelf = active;
    bool now = ActiveInHierarchy();
    if (was != now && _lifecycleLive) DeliverActivation(now);
}

void GameObject::DeliverActivation(bool nowActive) {
    // Components may be added, or this object toggled again, by the callbacks;
    // walk by index and re-check the state before each delivery.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        if (c->_destroyed) continue;
        if (nowActive) {
            if (!ActiveInHierarchy()) return;
            if (!c->_awoken) {
                c->_awoken = true;
                c->Awake();
            }
            if (c->_enabled && !c->_enableDelivered && ActiveInHierarchy()) {
                c->_enableDelivered = true;
                c->OnEnable();
            }
        } else {
            Runtime::Current().StopRoutines(c);
            if (c->_enableDelivered) {
                c->_enableDelivered = false;
                c->OnDisable();
            }
        }
    }
    for (size_t i = 0; i < _children.size(); ++i) {
        GameObject* ch = _children[i].get();
        if (ch->_activeSelf && ch->_lifecycleLive && ActiveInHierarchy() == nowActive)
            ch->DeliverActivation(nowActive);
    }
}

void GameObject::DeliverDestroy() {
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->DeliverDestroy();
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        if (c->_destroyed) continue;
        Runtime::Current().StopRoutines(c);
        if (c->_enableDelivered) {
            c->_enableDelivered = false;
            c->OnDisable();
        }
        if (c->_awoken) c->OnDestroy();
        c->_destroyed = true;
        c->EndLife();
    }
    _destroyPending = true;
    EndLife();
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    assert(it != list.end());
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    return self;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    for (GameObject* p = parent; p; p = p->_parent)
        if (p == this) {
            Log::Error("Cannot attach " + _name + " below itself");
            return;
        }
    Vec3 pos = _transform.Position();
    Quat rot = _transform.Rotation();
    Vec3 scale = _transform.LossyScale();
    bool wasActive = ActiveInHierarchy();
    auto self = DetachFromOwner();
    Scene* scene = parent ? parent->_scene : (_scene == nullptr ? nullptr : _scene);
    AdoptInto(parent, scene, std::move(self));
    if (worldPositionStays) {
        _transform.SetPosition(pos);
        _transform.SetRotation(rot);
        Vec3 ps = parent ? parent->_transform.LossyScale() : Vec3::One();
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        _transform.SetLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive && _lifecycleLive) DeliverActivation(nowActive);
}

GameObject* GameObject::FindChild(const std::string& name) const {
    for (auto& c : _children)
        if (c->_name == name && !c->_destroyPending) return c.get();
    return nullptr;
}

GameObject* GameObject::Find(const std::string& path) const {
    const GameObject* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        cur = cur->FindChild(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(cur);
}

std::string GameObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void GameObject::DontDestroyOnLoad() {
    GameObject* root = this;
    while (root->_parent) root = root->_parent;
    Scene& persistent = Runtime::Current().PersistentScene();
    if (root->_scene == &persistent) return;
    auto self = root->DetachFromOwner();
    root->AdoptInto(nullptr, &persistent, std::move(self));
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->_gameObject = this;
    _components.push_back(std::move(c));
    _kinds.clear();
    Runtime::Current().RegisterComponent(raw);
    if (_lifecycleLive && ActiveInHierarchy()) {
        raw->_awoken = true;
        raw->Awake();
        if (raw->_enabled && !raw->_enableDelivered && !raw->_destroyed && ActiveInHierarchy()) {
            raw->_enableDelivered = true;
            raw->OnEnable();
        }
    }
}

void GameObject::Walk(const std::function<void(GameObject&)>& fn) {
    fn(*this);
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->Walk(fn);
}

}  // namespace engine
