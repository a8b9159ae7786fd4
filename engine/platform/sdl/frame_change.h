#pragma once

#include <vector>

#include "engine/render/draw_item.h"
#include "engine/render/draw_pass.h"

namespace engine {

class DrawList;

// Tells whether a frame would look different from the last one drawn, so that
// a still screen (a menu waiting for a child) costs no drawing at all.
class FrameChange {
  public:
    // True when the list differs from the one last remembered, or nothing is
    // remembered; remembers this one.
    bool Changed(const DrawList& list);
    // The next frame is drawn whatever it holds (window exposed, resized).
    void Invalidate() { _valid = false; }

    static bool SameItem(const DrawItem& a, const DrawItem& b);
    static bool SamePass(const DrawPass& a, const DrawPass& b);

  private:
    std::vector<DrawItem> _items;
    std::vector<DrawPass> _passes;
    bool _valid = false;
};

}  // namespace engine
