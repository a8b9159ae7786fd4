#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/input/pointer_handler.h"
#include "engine/render/skeleton/skeleton_animation.h"
#include "engine/render/skeleton/skeleton_graphic.h"
#include "presentation/character_data.h"

class CharacterController;

// One figure of the cast in a scene. A press on it goes to its manager, which
// decides what the figure does; the figure itself only knows its data, its
// skeleton and its voices.
class Character : public engine::Component, public engine::PointerHandler {
  public:
    // Scene data.
    engine::Ref<CharacterController> _controller;
    CharacterData Data;
    // The world figure (game scenes) and the canvas figure (menu).
    engine::Ref<engine::SkeletonAnimation> Animation;
    engine::Ref<engine::SkeletonGraphic> UiAnimation;

    void OnEnable() override;
    // Side characters, cooking characters and the jumping character each go
    // to their own reaction.
    void OnPointerDown(const engine::PointerEvent& e) override;
    // Bound to a menu character's click.
    void PickInMenu();

    // One of its voices, uniformly; NONE without voices.
    ESoundName GetRandomSound() const;

    // The figure that the reactions drive: the world one, else the canvas one.
    engine::SkeletonBehaviour* Figure() const;
};
