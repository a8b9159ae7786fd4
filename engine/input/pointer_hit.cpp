/*
 * Finds what a screen pixel lands on by turning each registered collider into a candidate and
 * keeping the one that ranks highest. Consider filters out colliders that cannot be hit and maps
 * the pixel into the collider's own space, through the root canvas or the main camera. Above then
 * orders the survivors, UI before world. The registry is scanned in full on each call, since its
 * order says nothing about what is on top.
 */
#include "engine/input/pointer_hit.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/collider2d.h"
#include "engine/input/collider_registry.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/drawable.h"
#include "engine/render/hierarchy_order.h"
#include "engine/render/mask.h"

namespace engine {

namespace {

// Z and DrawOrder are filled for world objects only; Group is set for UI only, so Above must check
// Ui before using them.
struct Candidate {
    PointerHit Hit;
    bool Ui;
    const Canvas* Group;  // nearest canvas (UI)
    float Z;
    int DrawOrder;
};

// The walk starts at the parent, so a mask on the object itself does not clip its own collider.
// Each enabled ancestor mask must contain the point.
bool InsideMasks(const GameObject& object, Vec3 point) {
    for (const GameObject* p = object.Parent(); p; p = p->Parent())
        if (const Mask* m = p->GetComponent<Mask>(); m && m->Enabled() && !m->Contains(point)) return false;
    return true;
}

int HighestDrawOrder(const GameObject& object) {
    int best = std::numeric_limits<int>::min();
    bool any = false;
    for (const auto& c : object.Components()) {
        if (!c->Enabled() || c->LifeToken().expired()) continue;
        if (auto* d = dynamic_cast<const IDrawable*>(c.get())) {
            // The first drawable sets the value; an object without drawables ranks as 0, not as
            // the smallest int.
            best = any ? std::max(best, d->DrawOrder()) : d->DrawOrder();
            any = true;
        }
    }
    return any ? best : 0;
}

// True when a is above b (is hit first).
bool Above(const Candidate& a, const Candidate& b) {
    if (a.Ui != b.Ui) return a.Ui;
    if (a.Ui) {
        if (a.Group != b.Group) {
            if (a.Group->SortingOrder != b.Group->SortingOrder)
                return a.Group->SortingOrder > b.Group->SortingOrder;
            // Two canvases with equal SortingOrder are ranked by their place in the hierarchy.
            return CompareHierarchy(*a.Group->GetGameObject(), *b.Group->GetGameObject()) > 0;
        }
        return CompareHierarchy(*a.Hit.Object, *b.Hit.Object) > 0;
    }
    if (a.Z != b.Z) return a.Z < b.Z;
    if (a.DrawOrder != b.DrawOrder) return a.DrawOrder > b.DrawOrder;
    return CompareHierarchy(*a.Hit.Object, *b.Hit.Object) > 0;
}

std::optional<Candidate> Consider(Collider2D& c, Vec2 px, const Camera* cam) {
    if (c.IsTrigger || c.LifeToken().expired()) return std::nullopt;
    GameObject& o = *c.GetGameObject();
    if (!o.ActiveInHierarchy() || o.IsDestroyPending()) return std::nullopt;
    Candidate cand{{&o, &c, {}}, false, nullptr, 0, 0};
    if (const Canvas* root = RootCanvasOf(o)) {
        if (!CanvasChainEnabled(o)) return std::nullopt;
        cand.Ui = true;
        // The nearest canvas decides the ranking, while the root canvas converts the pixel, so a
        // nested canvas can have its own order.
        cand.Group = CanvasOf(o);
        cand.Hit.World = root->ScreenToWorld(px);
    } else {
        // Without a main camera world objects cannot be hit, but UI still can.
        if (!cam) return std::nullopt;
        cand.Hit.World = cam->ScreenToWorld(px);
        cand.Z = c.WorldCenter().z;
        cand.DrawOrder = HighestDrawOrder(o);
    }
    // Tested last because the point must first be in the object's transform space.
    if (!c.OverlapPoint(cand.Hit.World.XY()) || !InsideMasks(o, cand.Hit.World)) return std::nullopt;
    return cand;
}

}  // namespace

std::optional<PointerHit> HitTestScreen(Vec2 px) {
    if (!Runtime::HasCurrent()) return std::nullopt;
    const Camera* cam = Camera::Main();
    std::optional<Candidate> best;
    for (Collider2D* c : Runtime::Current().Service<ColliderRegistry>().Colliders()) {
        std::optional<Candidate> cand = Consider(*c, px, cam);
        // A tie keeps the earlier candidate, the collider with the lower serial.
        if (cand && (!best || Above(*cand, *best))) best = cand;
    }
    if (!best) return std::nullopt;
    return best->Hit;
}

Vec3 ScreenToObjectSpace(const GameObject& object, Vec2 px) {
    if (const Canvas* root = RootCanvasOf(object)) return root->ScreenToWorld(px);
    if (const Camera* cam = Camera::Main()) return cam->ScreenToWorld(px);
    // With neither canvas nor camera the result is the default vector, not an error.
    return {};
}

}  // namespace engine
