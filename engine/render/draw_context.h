#pragma once

#include "engine/render/draw_item.h"
#include "engine/render/draw_placement.h"
#include "engine/render/rect.h"

namespace engine {

class Canvas;
class Component;
class DrawList;
class GameObject;

// Handed to IDrawable::CollectDraw while the draw list walks the scenes. It
// knows which layer the object is on (world or a canvas) and which masks clip
// it, and turns items placed in the object's space into screen items.
class DrawContext {
  public:
    // True below a canvas: placements are in canvas units.
    bool OnCanvas() const { return _canvas != nullptr; }
    // The canvas whose units apply, or null in the world.
    const Canvas* CanvasSpace() const { return _canvas; }

    // `item` gives kind, picture or text, tint, fill and text settings, with
    // Size and FontSize in the object's own units (before the placement's
    // scale); Position, Rotation and Clip are filled in here.
    void Add(const DrawItem& item, const DrawPlacement& at);

  private:
    friend class DrawList;
    explicit DrawContext(DrawList& list) : _list(&list) {}

    DrawList* _list;
    const Canvas* _canvas = nullptr;
    const Component* _source = nullptr;
    int _group = -1;
    bool _clipped = false;
    Rect _clip;  // world units in the world, screen pixels on a canvas
};

}  // namespace engine
