#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/app_info.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/settings_store.h"

namespace engine {

// Moments in a frame at which engine systems (input, tweens, audio, drawing)
// do their work, in this order.
enum class FramePhase { Input, AfterRoutines, AfterLateUpdate, Render };

// Base of per-runtime services (tween manager, audio, input...). A service is
// made on first use and lives as long as its runtime.
class RuntimeService {
  public:
    virtual ~RuntimeService() = default;
};

struct RuntimeOptions {
    AppInfo app;
    // Where the settings store lives; empty: memory only.
    std::filesystem::path settingsFile;
    // Read the settings file but never write it (see SettingsStore).
    bool settingsReadOnly = false;
};

// Owns the loaded scenes and drives the frame loop. One runtime is current at a
// time (tests make a fresh one per case).
class Runtime {
  public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    // Scenes by number.
    void SetBuildList(std::vector<SceneDefinition> scenes);
    int SceneCount() const { return static_cast<int>(_buildList.size()); }
    // Loads at the start of the next frame, replacing the current scene.
    void LoadScene(int buildIndex);
    // Loads at once (used at start-up and by tests).
    void LoadSceneNow(int buildIndex);
    Scene* ActiveScene() const { return _active.get(); }
    int ActiveSceneIndex() const { return _active ? _active->BuildIndex() : -1; }
    Scene& PersistentScene() { return *_persistent; }
    // The active scene and the scene of long-lived objects.
    std::vector<Scene*> LoadedScenes() const;
    // A path from a scene root: "Menu/LevelButtons/Memory".
    GameObject* FindObject(const std::string& path) const;
    // Scene-load listeners (after the scene's objects have woken).
    void OnSceneLoaded(const void* owner, std::function<void(int)> fn);
    void RemoveSceneLoaded(const void* owner);

    // One frame of dt game seconds.
    void Tick(float dt);

    // Application notifications. Losing the focus and pausing also flush the
    // settings store.
    void SendFocus(bool hasFocus);
    void SendPause(bool paused);
    // Quit notifications, then the settings store is flushed.
    void Quit();
    bool QuitRequested() const { return _quitRequested; }
    void RequestQuit() { _quitRequested = true; }

    SettingsStore& Settings() { return *_settings; }
    const AppInfo& App() const { return _options.app; }
    MainThreadDispatcher& Dispatcher() { return _dispatcher; }

    // Engine systems hook into the frame here.
    void AddFrameHook(FramePhase phase, const void* owner, std::function<void(float)> fn);
    void RemoveFrameHooks(const void* owner);

    template <class T>
    T& Service() {
        auto key = std::type_index(typeid(T));
        auto it = _services.find(key);
        if (it == _services.end()) {
            auto s = std::make_unique<T>();
            T* raw = s.get();
            _serviceOrder.push_back(key);
            _services.emplace(key, std::move(s));
            return *raw;
        }
        return static_cast<T&>(*it->second);
    }

    // Routine scheduling (used by Component).
    int StartRoutine(Component* owner, Routine routine);
    void StopRoutine(int id);
    void StopRoutines(const Component* owner);
    int RunningRoutineCount() const;

    // Scene building state: objects made while a scene builds wake together.
    Scene* BuildingScene() const { return _building; }
    void ScheduleDestroy(GameObject* object);
    void RegisterComponent(Component* c);

  private:
    friend class GameObject;
    struct RoutineEntry;
    struct Hook {
        FramePhase phase;
        const void* owner;
        std::function<void(float)> fn;
    };

    void DoLoad(int buildIndex);
    void RunHooks(FramePhase phase, float dt);
    void RunStarts();
    void RunUpdates(bool late);
    void RunRoutines();
    void RunDestroys();
    void CompactComponents();
    void DestroySceneObjects(Scene& scene);
    void ForEachComponent(const std::function<void(Component&)>& fn);

    RuntimeOptions _options;
    std::unique_ptr<SettingsStore> _settings;
    MainThreadDispatcher _dispatcher;
    std::vector<SceneDefinition> _buildList;
    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    Scene* _building = nullptr;
    std::optional<int> _pendingLoad;
    std::vector<Hook> _hooks;
    std::map<std::type_index, std::unique_ptr<RuntimeService>> _services;
    std::vector<std::type_index> _serviceOrder;
    std::vector<Component*> _components;  // every live component, in creation order
    std::vector<std::unique_ptr<RoutineEntry>> _routines;
    std::vector<GameObject*> _destroyQueue;
    std::vector<std::pair<const void*, std::function<void(int)>>> _sceneLoaded;
    int _nextRoutineId = 1;
    bool _quitRequested = false;
    bool _quitSent = false;
    Runtime* _previous = nullptr;
};

// Static shortcuts in the style the game code reads.
class SceneManager {
  public:
    static void LoadScene(int buildIndex) { Runtime::Current().LoadScene(buildIndex); }
    static int ActiveSceneIndex() { return Runtime::Current().ActiveSceneIndex(); }
};

class Prefs {
  public:
    static SettingsStore& Store() { return Runtime::Current().Settings(); }
    static void SetInt(const std::string& k, int v) { Store().SetInt(k, v); }
    static void SetFloat(const std::string& k, float v) { Store().SetFloat(k, v); }
    static void SetString(const std::string& k, const std::string& v) { Store().SetString(k, v); }
    static int GetInt(const std::string& k, int d = 0) { return Store().GetInt(k, d); }
    static float GetFloat(const std::string& k, float d = 0) { return Store().GetFloat(k, d); }
    static std::string GetString(const std::string& k, const std::string& d = "") {
        return Store().GetString(k, d);
    }
    static bool HasKey(const std::string& k) { return Store().HasKey(k); }
    static void DeleteKey(const std::string& k) { Store().DeleteKey(k); }
    static void Save() { Store().Flush(); }
};

}  // namespace engine
