#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class Image;
class Button;
class ParticleSystem;
}  // namespace engine

// Small builders for scene data: pictures, buttons and labels on a canvas.
namespace kit {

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

// Pins a UI object to the top-left corner of what the canvas shows, at the
// distance it has from that corner in the 1920x1080 design, so that it stays
// on screen on narrower shapes.
void PinToTopLeft(engine::GameObject* object);

// A burst of bright sparkles that only its copies play (each copy removes
// itself when done): the right-drop and star-burst effects. `unit` is the
// size of one design pixel in the units of where it lives (1 on a canvas,
// 0.01 in a world of 100 pixels per unit).
engine::ParticleSystem* MakeBurstTemplate(engine::GameObject* parent, const std::string& name, float unit,
                                          const std::string& sprite);

}  // namespace kit
