/*
 * Carries each frame from clock to rendering: Tick advances the shared time, applies a pending
 * scene load, then runs starts, updates, routines and late updates, with hooks in between and
 * destruction just before the render hooks. Scenes own the objects, while the component list holds
 * bare pointers into them, so that list is compacted before objects are freed. LoadScene,
 * ScheduleDestroy and the routine stops only record a request, which a fixed point of the loop
 * carries out later. Most passes tolerate callbacks that add to the list being walked.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <cassert>

#include "engine/core/automation_output.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;
// Now is a sum of float steps and may land just short of a deadline. With wakeAt 2.5 and Now
// 2.4999995, adding 1e-6 gives 2.5000005, so the routine wakes this frame instead of one later.
constexpr double kWaitEpsilon = 1e-6;
}  // namespace

// Held through unique_ptr, so an entry keeps its address when _routines grows while its coroutine
// runs. The handle is not freed with the entry; whoever removes the entry must destroy it first.
struct Runtime::RoutineEntry {
    int id;
    Ref<Component> owner;
    // Only compared, never dereferenced, so StopRoutines can match entries by address without
    // going through the Ref.
    const Component* ownerKey;
    Routine::Handle handle;
    bool stopped = false;
    bool running = false;
};

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wakeAt = Time::Now() + seconds;
    h.promise().wakeFrame = Time::FrameCount() + 1;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wakeAt = Time::Now();
    h.promise().wakeFrame = Time::FrameCount() + 1;
}

// Members initialise in the header's order, so _options is filled before _settings reads the file
// path from it. Runtimes nest like a stack: each remembers the one it displaced and must be
// destroyed before it.
Runtime::Runtime(RuntimeOptions options)
    : _options(std::move(options)),
      _settings(std::make_unique<SettingsStore>(_options.settingsFile, _options.settingsReadOnly)),
      _persistent(std::make_unique<Scene>(-1, "DontDestroyOnLoad")),
      _previous(g_current) {
    g_current = this;
    Time::Reset();
}

Runtime::~Runtime() {
    // Objects go first, while Current(), the services and the settings still work for their
    // destroy callbacks.
    if (_active) DestroySceneObjects(*_active);
    DestroySceneObjects(*_persistent);
    for (auto& r : _routines)
        if (r->handle) r->handle.destroy();
    _routines.clear();
    _active.reset();
    _persistent.reset();
    // Services go in reverse order of creation: later ones may use earlier ones.
    for (auto it = _serviceOrder.rbegin(); it != _serviceOrder.rend(); ++it) _services.erase(*it);
    g_current = _previous;
}

Runtime& Runtime::Current() {
    assert(g_current && "no engine runtime");
    return *g_current;
}

bool Runtime::HasCurrent() {
    return g_current != nullptr;
}

void Runtime::SetBuildList(std::vector<SceneDefinition> scenes) {
    _buildList = std::move(scenes);
}

void Runtime::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneCount()) {
        Log::Error("Scene " + std::to_string(buildIndex) + " is not in the build list");
        return;
    }
    // A later request in the same frame overwrites this one, so only the last scene asked for is
    // loaded.
    _pendingLoad = buildIndex;
}

void Runtime::LoadSceneNow(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneCount()) {
        Log::Error("Scene " + std::to_string(buildIndex) + " is not in the build list");
        return;
    }
    DoLoad(buildIndex);
}

// The active scene comes first, so FindObject prefers it when both scenes hold the same path.
std::vector<Scene*> Runtime::LoadedScenes() const {
    std::vector<Scene*> out;
    if (_active) out.push_back(_active.get());
    out.push_back(_persistent.get());
    return out;
}

GameObject* Runtime::FindObject(const std::string& path) const {
    for (Scene* s : LoadedScenes())
        if (GameObject* o = s->Find(path)) return o;
    return nullptr;
}

void Runtime::OnSceneLoaded(const void* owner, std::function<void(int)> fn) {
    _sceneLoaded.emplace_back(owner, std::move(fn));
}

void Runtime::RemoveSceneLoaded(const void* owner) {
    std::erase_if(_sceneLoaded, [owner](auto& p) { return p.first == owner; });
}

void Runtime::DestroySceneObjects(Scene& scene) {
    // The size is read again on each pass, so roots added by a destroy callback are covered too.
    for (size_t i = 0; i < scene._roots.size(); ++i) scene._roots[i]->DeliverDestroy();
    // Reads _destroyed through the bare pointers, so it must run before the roots are cleared and
    // their components freed.
    CompactComponents();
    scene._roots.clear();
}

void Runtime::DoLoad(int buildIndex) {
    // Cleared before anything is built, so a LoadScene call made while this scene builds or wakes
    // stays pending for the next Tick.
    _pendingLoad.reset();
    if (_active) {
        DestroySceneObjects(*_active);
        _active.reset();
    }
    _destroyQueue.clear();
    auto scene = std::make_unique<Scene>(buildIndex, _buildList[buildIndex].name);
    _building = scene.get();
    _active = std::move(scene);
    if (_buildList[buildIndex].build) _buildList[buildIndex].build(*_active);
    _building = nullptr;
    // Wake the whole scene: Awake and OnEnable of every object before any Start.
    std::vector<GameObject*> roots;
    for (auto& r : _active->_roots) roots.push_back(r.get());
    // Every object is marked live before the first one is activated, so the order of the roots
    // does not decide which objects are marked when callbacks begin.
    for (GameObject* r : roots) r->Walk([](GameObject& o) { o._lifecycleLive = true; });
    for (GameObject* r : roots)
        if (r->ActiveSelf() && !r->IsDestroyPending()) r->DeliverActivation(true);
    AutomationOutput::Emit({{"ev", "scene"}, {"scene", buildIndex}});
    // Iterates over a copy, since a listener may add or remove listeners; such changes count from
    // the next load.
    auto listeners = _sceneLoaded;
    for (auto& [owner, fn] : listeners) fn(buildIndex);
}

void Runtime::RegisterComponent(Component* c) {
    _components.push_back(c);
}

void Runtime::CompactComponents() {
    std::erase_if(_components, [](Component* c) { return c->_destroyed; });
}

void Runtime::ForEachComponent(const std::function<void(Component&)>& fn) {
    size_t n = _components.size();
    for (size_t i = 0; i < n && i < _components.size(); ++i) {
        Component* c = _components[i];
        if (!c->_destroyed) fn(*c);
    }
}

// The bound is not fixed, so components registered by a Start are considered in the same pass.
// Disabled or inactive ones are passed over and get their Start in the first frame that finds them
// active.
void Runtime::RunStarts() {
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i];
        if (c->_destroyed || c->_started || !c->_awoken || !c->IsActiveAndEnabled()) continue;
        // Set before the call, so a Start that leads back here is not run twice.
        c->_started = true;
        c->Start();
    }
}

// The count is taken up front, so components added during the pass wait; the second bound covers a
// list that shrinks meanwhile. Requiring _started means no update precedes Start.
void Runtime::RunUpdates(bool late) {
    size_t n = _components.size();
    for (size_t i = 0; i < n && i < _components.size(); ++i) {
        Component* c = _components[i];
        if (c->_destroyed || !c->_started || !c->IsActiveAndEnabled()) continue;
        if (late)
            c->LateUpdate();
        else
            c->Update();
    }
}

// Runs the routine up to its first suspension inside this call. Ids begin at 1, so 0 means there
// was no coroutine to start.
int Runtime::StartRoutine(Component* owner, Routine routine) {
    auto h = routine.Release();
    if (!h) return 0;
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = _nextRoutineId++;
    entry->owner = owner;
    entry->ownerKey = owner;
    entry->handle = h;
    RoutineEntry* e = entry.get();
    int id = e->id;
    // Stored before the first resume, so the body can already be reached by StopRoutines.
    _routines.push_back(std::move(entry));
    if (owner && !owner->GetGameObject()->ActiveInHierarchy()) {
        // An inactive object cannot run routines.
        e->stopped = true;
        return id;
    }
    e->running = true;
    e->handle.resume();
    e->running = false;
    if (e->handle.done()) e->stopped = true;
    return id;
}

// Only sets a flag, because the routine may be the one executing; RunRoutines destroys its frame
// afterwards.
void Runtime::StopRoutine(int id) {
    for (auto& r : _routines)
        if (r->id == id) r->stopped = true;
}

void Runtime::StopRoutines(const Component* owner) {
    for (auto& r : _routines)
        if (r->ownerKey == owner) r->stopped = true;
}

int Runtime::RunningRoutineCount() const {
    int n = 0;
    for (auto& r : _routines) n += !r->stopped;
    return n;
}

void Runtime::RunRoutines() {
    // Routines started by a resumed one lie beyond n and are not visited; they have already had
    // their first step.
    size_t n = _routines.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry* e = _routines[i].get();
        if (e->stopped) continue;
        if (!e->owner) {
            e->stopped = true;
            continue;
        }
        auto& p = e->handle.promise();
        if (p.wakeFrame > Time::FrameCount() || Time::Now() + kWaitEpsilon < p.wakeAt) continue;
        e->running = true;
        e->handle.resume();
        e->running = false;
        if (e->handle.done()) e->stopped = true;
    }
    // Finished and stopped routines go now; none of them is running.
    std::erase_if(_routines, [](const std::unique_ptr<RoutineEntry>& r) {
        if (!r->stopped || r->running) return false;
        r->handle.destroy();
        return true;
    });
}

void Runtime::ScheduleDestroy(GameObject* object) {
    _destroyQueue.push_back(object);
}

void Runtime::RunDestroys() {
    if (_destroyQueue.empty()) return;
    std::vector<Ref<GameObject>> queue;
    for (GameObject* o : _destroyQueue) queue.emplace_back(o);
    // Emptied before the callbacks, so objects they schedule wait for the next RunDestroys.
    _destroyQueue.clear();
    std::vector<GameObject*> doomed;
    for (auto& ref : queue) {
        GameObject* o = ref.Get();
        if (!o) continue;  // went with a parent already
        doomed.push_back(o);
        o->DeliverDestroy();
    }
    CompactComponents();
    // A doomed object may sit below another doomed one: detach deepest last.
    for (GameObject* o : doomed) {
        bool underDoomed = false;
        for (GameObject* p = o->Parent(); p && !underDoomed; p = p->Parent())
            underDoomed = std::find(doomed.begin(), doomed.end(), p) != doomed.end();
        if (!underDoomed) o->DetachFromOwner().reset();
    }
}

void Runtime::AddFrameHook(FramePhase phase, const void* owner, std::function<void(float)> fn) {
    _hooks.push_back({phase, owner, std::move(fn)});
}

void Runtime::RemoveFrameHooks(const void* owner) {
    std::erase_if(_hooks, [owner](const Hook& h) { return h.owner == owner; });
}

void Runtime::RunHooks(FramePhase phase, float dt) {
    size_t n = _hooks.size();
    for (size_t i = 0; i < n && i < _hooks.size(); ++i)
        if (_hooks[i].phase == phase) {
            // Calls a copy, because the hook may add or remove hooks and so move or destroy the
            // stored function while it runs.
            auto fn = _hooks[i].fn;
            fn(dt);
        }
}

// A component created during an update gets Start in the next Tick. Destruction follows both
// update passes, so objects they doom are gone before Render hooks run.
void Runtime::Tick(float dt) {
    Time::Advance(dt);
    if (_pendingLoad) DoLoad(*_pendingLoad);
    RunStarts();
    RunHooks(FramePhase::Input, dt);
    RunUpdates(false);
    RunRoutines();
    RunHooks(FramePhase::AfterRoutines, dt);
    RunUpdates(true);
    RunHooks(FramePhase::AfterLateUpdate, dt);
    _dispatcher.Drain();
    RunDestroys();
    RunHooks(FramePhase::Render, dt);
}

// A phone kills a paused or hidden app without any quit notification, so
// what was stored until then goes to disk now, after the components have had
// their say (they may store something on the way out).
void Runtime::SendFocus(bool hasFocus) {
    ForEachComponent([&](Component& c) {
        if (c.IsActiveAndEnabled()) c.OnApplicationFocus(hasFocus);
    });
    if (!hasFocus) _settings->Flush();
}

void Runtime::SendPause(bool paused) {
    ForEachComponent([&](Component& c) {
        if (c.IsActiveAndEnabled()) c.OnApplicationPause(paused);
    });
    if (paused) _settings->Flush();
}

// Later calls do nothing. The flush comes last so that settings stored by quit and destroy
// callbacks reach the disk. The emptied scenes stay allocated until the destructor.
void Runtime::Quit() {
    if (_quitSent) return;
    _quitSent = true;
    _quitRequested = true;
    ForEachComponent([](Component& c) {
        if (c.IsActiveAndEnabled()) c.OnApplicationQuit();
    });
    // The application closes: every object is destroyed, which lets long-lived
    // objects release what they hold (files, threads).
    if (_active) DestroySceneObjects(*_active);
    DestroySceneObjects(*_persistent);
    _dispatcher.Drain();
    _settings->Flush();
}

}  // namespace engine
