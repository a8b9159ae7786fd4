#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/draw_context.h"
#include "engine/render/draw_item.h"
#include "engine/render/draw_pass.h"

namespace engine {

class Camera;
class Canvas;
class GameObject;
class Runtime;

// Everything to draw in a frame, in drawing order: for each camera (ascending
// Depth) the world items it sees, farthest first (larger z), then by sorting
// order, then in hierarchy order; then each canvas (ascending SortingOrder) with
// its items in hierarchy order. Only enabled drawables on objects active in the
// hierarchy draw. Keep one list and rebuild it every frame: its buffers are
// reused, so a steady scene costs no allocation.
class DrawList {
  public:
    DrawList() : _context(*this) {}
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    void Build(Runtime& runtime);

    const std::vector<DrawItem>& Items() const { return _items; }
    const std::vector<DrawPass>& Passes() const { return _passes; }

    // The screen box (pixels, top left) around what the object's own
    // drawables put on the screen now, clipped by the masks above it: through
    // its canvas, or through Camera::Main() in the world, and also where it
    // lies off the screen. Fully transparent items and children are left out;
    // none when the object draws nothing visible.
    static std::optional<Rect> ScreenBoundsOf(GameObject& object);

  private:
    friend class DrawContext;

    struct WorldEntry {
        DrawItem Item;  // Position and Size in world units until a camera maps them
        float Z;
        int SortingOrder;
        int Layer;
        uint32_t Seq;
        bool Clipped;
        Rect Clip;     // world units
        float Radius;  // world units, for leaving out what a camera cannot see
    };
    struct UiEntry {
        DrawItem Item;
        int Group;
        uint32_t Seq;
    };
    struct CanvasGroup {
        const Canvas* Owner;
        int SortingOrder;
        uint32_t Seq;
    };
    struct WalkState {
        const Canvas* RootCanvas = nullptr;
        int Group = -1;
        bool Clipped = false;
        Rect Clip;
    };

    void Clear();
    void Visit(GameObject& object, WalkState state);
    void CollectFrom(GameObject& object, const WalkState& state);
    WalkState ClipForChildren(const GameObject& object, WalkState state) const;
    void AddWorld(DrawItem item, const DrawPlacement& at);
    void AddUi(DrawItem item, const DrawPlacement& at);
    void EmitCameras(Runtime& runtime);
    void EmitCamera(const Camera& camera, bool clear);
    void EmitCanvases();

    DrawContext _context;
    uint32_t _seq = 0;
    std::vector<WorldEntry> _world;
    std::vector<UiEntry> _ui;
    std::vector<CanvasGroup> _groups;
    std::vector<Camera*> _cameras;
    std::vector<DrawItem> _items;
    std::vector<DrawPass> _passes;
};

}  // namespace engine
