#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class Image;
class Button;
}  // namespace engine

// Small builders for scene data: pictures, buttons and labels on a canvas.
namespace scenes {

engine::GameObject* MakeCamera(const std::string& name, float orthographicSize, engine::Color background);
engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0);
engine::GameObject* MakeImage(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                              engine::Vec2 size, engine::Vec2 position);
// A picture that can be clicked: image, box collider of its size, button.
engine::GameObject* MakeButton(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                               engine::Vec2 size, engine::Vec2 position);
engine::GameObject* MakeLabel(engine::GameObject* parent, const std::string& name, const std::string& text,
                              float fontSize, engine::Vec2 box, engine::Vec2 position, engine::Color color);
engine::Button* ButtonOf(engine::GameObject* object);

}  // namespace scenes
