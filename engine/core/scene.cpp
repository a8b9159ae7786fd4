/*
 * Finds a scene's objects by slash-separated path, passing over roots that are due for
 * destruction.
 */
#include "engine/core/scene.h"

namespace engine {

Scene::~Scene() {
    _roots.clear();
}

GameObject* Scene::FindRoot(const std::string& name) const {
    for (auto& r : _roots)
        if (r->Name() == name && !r->IsDestroyPending()) return r.get();
    return nullptr;
}

GameObject* Scene::Find(const std::string& path) const {
    size_t slash = path.find('/');
    // Without a slash, substr gets npos and takes the whole path as root name.
    GameObject* root = FindRoot(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    return root->Find(path.substr(slash + 1));
}

}  // namespace engine
