#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {
class GameObject;
}

// Small builders for the world pictures of a game scene. Scenes are drawn for
// 1920x1080 design pixels and the world has 100 of them per unit.
namespace kit {

constexpr float kDesignPixelsPerUnit = 100;

// A point or a size in design pixels (y up, from the picture's middle) as world units.
constexpr engine::Vec2 ToWorld(engine::Vec2 px) {
    return {px.x / kDesignPixelsPerUnit, px.y / kDesignPixelsPerUnit};
}

// A world picture of `size` units at world position `at`, under `parent`.
engine::GameObject* MakeSprite(engine::GameObject* parent, const std::string& name,
                               const std::string& picture, engine::Vec2 size, engine::Vec3 at);

}  // namespace kit
