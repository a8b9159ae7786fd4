#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

// The objects of one loaded scene. Scene 0 is the menu; game scenes follow.
class Scene {
  public:
    Scene(int buildIndex, std::string name) : _buildIndex(buildIndex), _name(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int BuildIndex() const { return _buildIndex; }
    const std::string& Name() const { return _name; }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return _roots; }
    GameObject* FindRoot(const std::string& name) const;
    // "Root/child/grandchild".
    GameObject* Find(const std::string& path) const;

  private:
    friend class GameObject;
    friend class Runtime;
    int _buildIndex;
    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

// Builds a scene's objects from its data; the runtime brings them to life after.
struct SceneDefinition {
    std::string name;
    std::function<void(Scene&)> build;
};

}  // namespace engine
