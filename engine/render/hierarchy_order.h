#pragma once

namespace engine {

class GameObject;

// Negative when `a` comes before `b` in a depth-first walk of the loaded
// scenes (the active scene, then the long-lived objects), which is the order in
// which they draw; zero for the same object.
int CompareHierarchy(const GameObject& a, const GameObject& b);

}  // namespace engine
