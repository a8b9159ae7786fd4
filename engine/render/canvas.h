#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class GameObject;

// Marks its object's subtree as UI drawn over the world. Canvas units: the
// reference size scaled to the screen so that heights match, origin at the
// screen centre, y up. Objects below the canvas use these units through the
// canvas object's transform (normally left at identity).
class Canvas : public CloneableComponent<Canvas> {
  public:
    Vec2 ReferenceSize{1920, 1080};
    // Canvases draw in ascending SortingOrder, after every camera.
    int SortingOrder = 0;

    // Pixels per canvas unit.
    float ScaleFactor() const;
    // The visible area in canvas units (the width follows the screen's shape).
    Vec2 VisibleSize() const;
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;
    Vec2 ScreenToCanvas(Vec2 px) const;
    // The same through the canvas object's transform, for points given in the
    // transform space of objects below it.
    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 px) const;
    // Rotation (degrees) and scale of a transform below the canvas, as drawn.
    float RotationOnScreen(float worldDegrees) const;
    Vec2 ScaleOnScreen(Vec2 lossyScale) const;
};

// The nearest canvas on the object or above it (enabled or not), or null.
Canvas* CanvasOf(const GameObject& object);
// The outermost canvas above the object: its units are the ones the subtree uses.
Canvas* RootCanvasOf(const GameObject& object);
// The object's subtree is under a canvas and every canvas on the way is enabled.
bool CanvasChainEnabled(const GameObject& object);

}  // namespace engine
