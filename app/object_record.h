#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace app {

// What a script sees of one object: path, flags, positions, drawing, collider,
// component names.
nlohmann::json ObjectRecord(const engine::GameObject& object);

// Objects of the loaded scenes whose path matches the pattern, where "*"
// matches any run of characters within one name.
std::vector<engine::GameObject*> FindObjects(engine::Runtime& runtime, const std::string& pattern);
bool PathMatches(const std::string& pattern, const std::string& path);

}  // namespace app
