/*
 * Flattens the scene hierarchy into draw items and the passes that group them. The walk goes depth
 * first: each object's drawables hand over their items, which AddWorld and AddUi buffer apart, and
 * the Emit methods then sort the buffers and write the result. Both Add methods read the canvas,
 * group and clip from the shared _context, so CollectFrom must fill it before a drawable runs. One
 * counter, _seq, numbers entries and canvas groups alike and settles ties in hierarchy order.
 * ScreenBoundsOf repeats the collecting step for a single object on a list of its own.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/camera_registry.h"
#include "engine/render/canvas.h"
#include "engine/render/drawable.h"
#include "engine/render/mask.h"

namespace engine {

namespace {

// A NaN depth would break the strict ordering that the sort in EmitCameras relies on, so such
// items are refused before they are buffered.
bool Finite(Vec3 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// Folds a signed scale into the item: sizes stay positive, mirrors become flips.
void ApplyScale(DrawItem& item, Vec2 scale) {
    // The flip is toggled, not set: an item that is already flipped and gets a scale of -1 shows
    // unmirrored again.
    if (scale.x < 0) item.FlipX = !item.FlipX;
    if (scale.y < 0) item.FlipY = !item.FlipY;
    item.Size = {std::abs(item.Size.x * scale.x), std::abs(item.Size.y * scale.y)};
    item.FontSize = std::abs(item.FontSize * scale.y);
}

bool IsEmpty(const Rect& r) {
    return r.W <= 0 || r.H <= 0;
}

// The axis-aligned box around an item turned about its centre.
Rect TurnedBox(Vec2 centre, Vec2 size, float degrees) {
    // A 200 x 100 box turned by 90 degrees has c = 0 and s = 1, so half is (50, 100) and the
    // result is 100 wide and 200 high.
    const float r = degrees * 3.14159265f / 180.0f;
    const float c = std::abs(std::cos(r)), s = std::abs(std::sin(r));
    const Vec2 half{0.5f * (size.x * c + size.y * s), 0.5f * (size.x * s + size.y * c)};
    return {centre.x - half.x, centre.y - half.y, 2 * half.x, 2 * half.y};
}

Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromCorners({std::min(a.X, b.X), std::min(a.Y, b.Y)},
                             {std::max(a.X + a.W, b.X + b.W), std::max(a.Y + a.H, b.Y + b.H)});
}

}  // namespace

std::optional<Rect> DrawList::ScreenBoundsOf(GameObject& object) {
    if (!object.ActiveInHierarchy()) return std::nullopt;
    DrawList list;
    // The walk's state at this object: its outermost canvas and the masks above it.
    std::vector<GameObject*> above;
    // Parents are found nearest first but must be replayed from the root down, because a root
    // canvas drops the clip gathered above it and keeps the masks met from there on.
    for (GameObject* p = object.Parent(); p; p = p->Parent()) above.push_back(p);
    WalkState state;
    for (auto it = above.rbegin(); it != above.rend(); ++it) {
        GameObject& o = **it;
        if (Canvas* canvas = o.KeptComponent<Canvas>(); canvas && !state.RootCanvas) {
            state.RootCanvas = canvas;
            state.Clipped = false;
        }
        state = list.ClipForChildren(o, state);
    }
    // The object's own canvas counts, but its own mask does not, since a mask clips only children.
    // That is why the object is not part of the loop above.
    if (Canvas* own = object.KeptComponent<Canvas>(); own && !state.RootCanvas) {
        state.RootCanvas = own;
        state.Clipped = false;
    }
    // Visit never goes below a disabled canvas. The loop above does not look at Enabled, so the
    // chain is checked here.
    if (state.RootCanvas && !CanvasChainEnabled(object)) return std::nullopt;
    // A canvas group of its own, so that the items can be read back as the list keeps them.
    state.Group = 0;
    if (state.RootCanvas) list._groups.push_back({state.RootCanvas, 0, 0});
    list.CollectFrom(object, state);

    std::optional<Rect> box;
    // The first rectangle starts the box. Starting from a default Rect would pull the screen
    // corner (0, 0) into every result.
    auto add = [&box](const Rect& r) { box = box ? Union(*box, r) : r; };
    const Camera* camera = Camera::Main();
    for (const WorldEntry& e : list._world) {
        // World items have no place on the screen without a camera, so they are passed over. The
        // camera's layers and view are not tested here, unlike in EmitCamera.
        if (e.Item.Tint.a <= 0.001f || !camera) continue;
        const float ppu = camera->PixelsPerUnit();
        Rect r =
            TurnedBox(camera->WorldToScreen(Vec3(e.Item.Position, 0)), e.Item.Size * ppu, e.Item.Rotation);
        // World y grows upwards and screen y downwards, so the mapped minimum is no longer the
        // top-left corner. FromCorners sorts the corners out again.
        if (e.Clipped)
            r = r.Intersect(Rect::FromCorners(camera->WorldToScreen(Vec3(e.Clip.Min(), 0)),
                                              camera->WorldToScreen(Vec3(e.Clip.Max(), 0))));
        // Intersect gives a zero-sized rectangle when the two do not meet. Adding that would still
        // stretch the box to its corner.
        if (r.W > 0 && r.H > 0) add(r);
    }
    for (const UiEntry& e : list._ui) {
        if (e.Item.Tint.a <= 0.001f) continue;
        Rect r = TurnedBox(e.Item.Position, e.Item.Size, e.Item.Rotation);
        if (e.Item.Clipped) r = r.Intersect(e.Item.Clip);
        if (r.W > 0 && r.H > 0) add(r);
    }
    return box;
}

void DrawList::Clear() {
    _seq = 0;
    _world.clear();
    _ui.clear();
    _groups.clear();
    _items.clear();
    _passes.clear();
}

// The persistent scene is walked second, so its entries get higher sequence numbers and draw later
// on a tie. Cameras are emitted before canvases, which puts the UI over the world.
void DrawList::Build(Runtime& runtime) {
    Clear();
    auto visitScene = [this](Scene& scene) {
        for (size_t i = 0; i < scene.Roots().size(); ++i) Visit(*scene.Roots()[i], WalkState{});
    };
    if (Scene* active = runtime.ActiveScene()) visitScene(*active);
    visitScene(runtime.PersistentScene());
    EmitCameras(runtime);
    EmitCanvases();
}

// The state is passed by value, so what one child changes does not leak to its siblings.
// ActiveSelf is enough here because the walk never goes below an inactive parent.
void DrawList::Visit(GameObject& object, WalkState state) {
    if (!object.ActiveSelf() || object.IsDestroyPending()) return;
    if (Canvas* canvas = object.KeptComponent<Canvas>()) {
        if (!canvas->Enabled()) return;
        if (!state.RootCanvas) {
            // World masks do not reach into the UI.
            state.RootCanvas = canvas;
            state.Clipped = false;
        }
        // A nested canvas still maps through the outermost one but opens a group of its own. With
        // SortingOrder 5 inside a canvas of order 0, it draws after a separate canvas of order 3.
        state.Group = static_cast<int>(_groups.size());
        _groups.push_back({canvas, canvas->SortingOrder, _seq++});
    }
    // The object's own items come before the mask is applied and before the children, so they
    // escape its mask and get lower sequence numbers.
    CollectFrom(object, state);
    WalkState below = ClipForChildren(object, state);
    for (size_t i = 0; i < object.Children().size(); ++i) Visit(*object.Children()[i], below);
}

void DrawList::CollectFrom(GameObject& object, const WalkState& state) {
    object.ForEachComponentOf<IDrawable>([&](Component& c, IDrawable& drawable) {
        if (!c.Enabled() || c.LifeToken().expired()) return;
        _context._canvas = state.RootCanvas;
        _context._group = state.Group;
        _context._clipped = state.Clipped;
        _context._clip = state.Clip;
        _context._source = &c;
        drawable.CollectDraw(_context);
    });
}

DrawList::WalkState DrawList::ClipForChildren(const GameObject& object, WalkState state) const {
    const Mask* mask = object.KeptComponent<Mask>();
    if (!mask || !mask->Enabled()) return state;
    // The clip is in pixels below a canvas and in world units elsewhere. Clearing Clipped at the
    // root canvas keeps the two from being intersected with each other.
    Rect r = state.RootCanvas ? mask->ScreenBounds(*state.RootCanvas) : mask->TransformSpaceBounds();
    state.Clip = state.Clipped ? state.Clip.Intersect(r) : r;
    state.Clipped = true;
    return state;
}

void DrawList::AddWorld(DrawItem item, const DrawPlacement& at) {
    if (!Finite(at.Position)) return;
    // An unclipped state also carries a zero-sized Clip, so emptiness means something only
    // together with the flag.
    if (_context._clipped && IsEmpty(_context._clip)) return;
    ApplyScale(item, at.Scale);
    item.Position = at.Position.XY();
    item.Rotation = at.Rotation;
    // Half the diagonal covers the picture at any rotation: a 3 x 4 item gets 2.5. It must follow
    // ApplyScale to use the final size.
    float radius = 0.5f * item.Size.Length();
    _world.push_back(
        {item, at.Position.z, at.SortingOrder, at.Layer, _seq++, _context._clipped, _context._clip, radius});
}

void DrawList::AddUi(DrawItem item, const DrawPlacement& at) {
    if (!Finite(at.Position)) return;
    if (_context._clipped && IsEmpty(_context._clip)) return;
    // Needs a root canvas in the context, and a group that is a valid index into _groups, because
    // EmitCanvases looks it up.
    const Canvas& canvas = *_context._canvas;
    ApplyScale(item, canvas.ScaleOnScreen(at.Scale));
    item.Position = canvas.WorldToScreen(at.Position);
    item.Rotation = canvas.RotationOnScreen(at.Rotation);
    item.Clipped = _context._clipped;
    item.Clip = _context._clip;
    _ui.push_back({item, _context._group, _seq++});
}

void DrawList::EmitCameras(Runtime& runtime) {
    // Farthest first; the same depth by sorting order, then as they were met.
    auto farFirst = [](const WorldEntry& a, const WorldEntry& b) {
        // Sequence numbers differ between entries, so no two compare equal and the unstable
        // std::sort still gives the same order every time.
        if (a.Z != b.Z) return a.Z > b.Z;
        if (a.SortingOrder != b.SortingOrder) return a.SortingOrder < b.SortingOrder;
        return a.Seq < b.Seq;
    };
    // Most frames meet the items in drawing order already: a look is cheaper than a sort.
    if (!std::is_sorted(_world.begin(), _world.end(), farFirst))
        std::sort(_world.begin(), _world.end(), farFirst);
    runtime.Service<CameraRegistry>().SortedByDepth(_cameras);
    for (size_t i = 0; i < _cameras.size(); ++i) EmitCamera(*_cameras[i], i == 0);
}

void DrawList::EmitCamera(const Camera& camera, bool clear) {
    DrawPass pass;
    pass.Kind = DrawPassKind::Camera;
    pass.ViewCamera = &camera;
    pass.Clear = clear;
    pass.Background = camera.Background;
    pass.FirstItem = _items.size();
    float ppu = camera.PixelsPerUnit();
    Rect view = camera.WorldRect();
    for (const WorldEntry& e : _world) {
        if (!camera.SeesLayer(e.Layer)) continue;
        Vec2 c = e.Item.Position;
        // Text may spill out of its box, so only pictures are left out here.
        if (e.Item.Kind != DrawKind::Text &&
            !view.Overlaps({c.x - e.Radius, c.y - e.Radius, 2 * e.Radius, 2 * e.Radius}))
            continue;
        // The copy is mapped to pixels while the entry stays in world units, so the next camera
        // can map it afresh. An item seen by two cameras is listed twice.
        DrawItem& item = _items.emplace_back(e.Item);
        item.Position = camera.WorldToScreen(Vec3(c, 0));
        item.Size = item.Size * ppu;
        item.FontSize *= ppu;
        item.Clipped = e.Clipped;
        if (e.Clipped)
            item.Clip = Rect::FromCorners(camera.WorldToScreen(Vec3(e.Clip.Min(), 0)),
                                          camera.WorldToScreen(Vec3(e.Clip.Max(), 0)));
    }
    pass.ItemCount = _items.size() - pass.FirstItem;
    _passes.push_back(pass);
}

void DrawList::EmitCanvases() {
    auto inOrder = [this](const UiEntry& a, const UiEntry& b) {
        const CanvasGroup& ga = _groups[a.Group];
        const CanvasGroup& gb = _groups[b.Group];
        if (ga.SortingOrder != gb.SortingOrder) return ga.SortingOrder < gb.SortingOrder;
        // Groups are compared before items so that each group stays one unbroken run. By item
        // sequence alone, a nested canvas of equal order would split its parent's items into two
        // passes.
        if (ga.Seq != gb.Seq) return ga.Seq < gb.Seq;
        return a.Seq < b.Seq;
    };
    if (!std::is_sorted(_ui.begin(), _ui.end(), inOrder)) std::sort(_ui.begin(), _ui.end(), inOrder);
    // No group has index -1, so the first item opens a pass. A canvas without items gets none.
    int current = -1;
    for (const UiEntry& e : _ui) {
        if (e.Group != current) {
            current = e.Group;
            DrawPass pass;
            pass.Kind = DrawPassKind::Canvas;
            pass.UiCanvas = _groups[current].Owner;
            pass.FirstItem = _items.size();
            _passes.push_back(pass);
        }
        _items.push_back(e.Item);
        ++_passes.back().ItemCount;
    }
}

}  // namespace engine
