/*
 * Creates the basic scene objects other builders are made of: a camera, a canvas, pictures,
 * buttons, labels and a particle burst. Each builder makes one GameObject, adds its components,
 * fills in their fields and returns it (the burst returns its particle system). A button is a
 * picture with a collider and a Button added, so changes to MakeImage reach buttons too. Nothing
 * is kept between calls.
 */
#include "kit/ui_factory.h"

#include "engine/core/game_object.h"
#include "engine/input/box_collider2d.h"
#include "engine/input/button.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_anchor.h"
#include "engine/render/image.h"
#include "engine/render/particle_system.h"
#include "engine/render/text.h"

namespace kit {

using engine::GameObject;

GameObject* MakeCamera(const std::string& name, float orthographicSize, engine::Color background) {
    GameObject* o = GameObject::Create(name);
    // Finding the main camera by this tag depends on the exact text.
    o->SetTag("MainCamera");
    o->GetTransform().SetPosition({0, 0, -10});
    auto* camera = o->AddComponent<engine::Camera>();
    camera->OrthographicSize = orthographicSize;
    camera->Background = background;
    return o;
}

GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject* o = GameObject::Create(name);
    o->AddComponent<engine::Canvas>()->SortingOrder = sortingOrder;
    return o;
}

GameObject* MakeImage(GameObject* parent, const std::string& name, const std::string& sprite,
                      engine::Vec2 size, engine::Vec2 position) {
    GameObject* o = GameObject::Create(name, parent);
    o->GetTransform().SetLocalPosition({position.x, position.y, 0});
    auto* image = o->AddComponent<engine::Image>();
    image->Sprite = sprite;
    image->Size = size;
    // A picture of another shape is not stretched, so it may cover less than `size`.
    image->PreserveAspect = true;
    return o;
}

GameObject* MakeButton(GameObject* parent, const std::string& name, const std::string& sprite,
                       engine::Vec2 size, engine::Vec2 position) {
    GameObject* o = MakeImage(parent, name, sprite, size, position);
    // The press area is the full `size`, even where the picture leaves part of it empty.
    o->AddComponent<engine::BoxCollider2D>()->Size = size;
    o->AddComponent<engine::Button>();
    return o;
}

GameObject* MakeLabel(GameObject* parent, const std::string& name, const std::string& text, float fontSize,
                      engine::Vec2 box, engine::Vec2 position, engine::Color color) {
    GameObject* o = GameObject::Create(name, parent);
    o->GetTransform().SetLocalPosition({position.x, position.y, 0});
    auto* label = o->AddComponent<engine::Text>();
    label->Value = text;
    label->FontSize = fontSize;
    label->Box = box;
    label->Color = color;
    return o;
}

// Callers here use the result without a check, so pass an object that has a Button, such as one
// from MakeButton.
engine::Button* ButtonOf(GameObject* object) {
    return object->GetComponent<engine::Button>();
}

void PinToTopLeft(GameObject* object) {
    // The position is read here, once, so place the object before pinning it.
    engine::Vec3 p = object->GetTransform().LocalPosition();
    auto* anchor = object->AddComponent<engine::CanvasAnchor>();
    anchor->Anchor = {-1, 1};
    // The design's top-left corner is (-960, 540), and the offset is measured from it: an object
    // at (-860, 440) gets (100, -100).
    anchor->Offset = {p.x + 960, p.y - 540};
}

engine::ParticleSystem* MakeBurstTemplate(GameObject* parent, const std::string& name, float unit,
                                          const std::string& sprite) {
    GameObject* o = GameObject::Create(name, parent);
    auto* p = o->AddComponent<engine::ParticleSystem>();
    // The template must not play, since it would then remove itself and leave nothing to copy.
    p->PlayOnAwake = false;
    p->DestroyWhenDone = true;
    p->BurstCount = 26;
    p->Duration = 0.1f;
    p->MaxParticles = 40;
    p->LifetimeMin = 0.5f;
    p->LifetimeMax = 0.9f;
    // Speeds, gravity and sizes all scale with `unit`, so the burst looks alike everywhere: 180 to
    // 420 on a canvas, 1.8 to 4.2 at unit 0.01.
    p->SpeedMin = 180 * unit;
    p->SpeedMax = 420 * unit;
    p->Gravity = {0, -500 * unit};
    p->StartColor = {1, 0.92f, 0.45f, 1};
    // Alpha falls to 0, so sparkles fade out instead of vanishing.
    p->EndColor = {1, 0.75f, 0.3f, 0};
    p->StartSize = 60 * unit;
    p->EndSize = 12 * unit;
    p->Sprite = sprite;
    return p;
}

}  // namespace kit
