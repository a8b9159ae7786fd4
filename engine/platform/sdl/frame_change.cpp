/*
 * Compares a draw list with a kept copy of the last one that differed, item by item and pass by
 * pass, to decide whether the frame needs drawing.
 */
#include "engine/platform/sdl/frame_change.h"

#include <algorithm>

#include "engine/render/draw_list.h"

namespace engine {

// A new DrawItem field that affects the picture must be compared here too, or a change in it alone
// would leave the old frame on the screen.
bool FrameChange::SameItem(const DrawItem& a, const DrawItem& b) {
    // The clip rectangle counts only when clipping is on, so a leftover value in an unclipped item
    // causes no redraw.
    bool sameClip = a.Clipped == b.Clipped && (!a.Clipped || a.Clip == b.Clip);
    return a.Kind == b.Kind && a.Picture == b.Picture && a.Text == b.Text && a.Font == b.Font &&
           a.Position == b.Position && a.Rotation == b.Rotation && a.Size == b.Size && a.FlipX == b.FlipX &&
           a.FlipY == b.FlipY && a.Tint == b.Tint && sameClip && a.PreserveAspect == b.PreserveAspect &&
           a.Fill == b.Fill && a.FillAmount == b.FillAmount && a.FillClockwise == b.FillClockwise &&
           a.FontSize == b.FontSize && a.Alignment == b.Alignment && a.Source == b.Source;
}

bool FrameChange::SamePass(const DrawPass& a, const DrawPass& b) {
    return a.Clear == b.Clear && (!a.Clear || a.Background == b.Background) && a.FirstItem == b.FirstItem &&
           a.ItemCount == b.ItemCount;
}

bool FrameChange::Changed(const DrawList& list) {
    const auto& items = list.Items();
    const auto& passes = list.Passes();
    // This form of std::equal compares lengths as well, so an added or removed item counts as a
    // change.
    bool same = _valid && std::equal(items.begin(), items.end(), _items.begin(), _items.end(), SameItem) &&
                std::equal(passes.begin(), passes.end(), _passes.begin(), _passes.end(), SamePass);
    if (same) return false;
    // Copies into buffers that keep their size: a changing scene allocates nothing.
    _items.assign(items.begin(), items.end());
    _passes.assign(passes.begin(), passes.end());
    _valid = true;
    return true;
}

}  // namespace engine
