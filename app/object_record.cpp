/*
 * Builds a JSON snapshot of one game object and looks objects up by a path pattern. FindObjects
 * walks the loaded scenes and tests paths with PathMatches; ObjectRecord reads one object's
 * transform, drawing, colliders and components, and keeps no state between calls. Keys that do not
 * apply are left out rather than set to null, so a reader has to test for them first.
 */
#include "app/object_record.h"

#include <cmath>

#include "engine/core/automation_goal.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/collider2d.h"
#include "engine/input/collider_queries.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/draw_info.h"
#include "engine/render/draw_list.h"
#include "engine/render/skeleton/skeleton_behaviour.h"

namespace app {

namespace {

double Round(double v) {
    // Keeps four decimals: 1.23456 becomes 1.2346.
    return std::round(v * 1e4) / 1e4;
}

nlohmann::json Vec(engine::Vec3 v) {
    return {Round(v.x), Round(v.y), Round(v.z)};
}

nlohmann::json Box(const engine::Rect& r) {
    return {Round(r.X), Round(r.Y), Round(r.W), Round(r.H)};
}

bool GlobMatch(const char* p, const char* s) {
    // '*' never crosses a '/', so it matches within one name.
    for (; *p; ++p, ++s) {
        if (*p == '*') {
            for (const char* t = s;; ++t) {
                if (GlobMatch(p + 1, t)) return true;
                if (!*t || *t == '/') return false;
            }
        }
        // Also stops when the path ends first, since a pattern character here is never the closing
        // zero.
        if (*p != *s) return false;
    }
    return *s == 0;
}

}  // namespace

bool PathMatches(const std::string& pattern, const std::string& path) {
    return GlobMatch(pattern.c_str(), path.c_str());
}

nlohmann::json ObjectRecord(const engine::GameObject& object) {
    const auto& t = object.GetTransform();
    nlohmann::json r;
    r["path"] = object.Path();
    r["active"] = object.ActiveSelf();
    r["activeInHierarchy"] = object.ActiveInHierarchy();
    r["pos"] = Vec(t.Position());
    r["localPos"] = Vec(t.LocalPosition());
    engine::Vec2 screen = engine::ScreenPositionOf(object);
    r["screen"] = {Round(screen.x), Round(screen.y)};
    r["scale"] = Vec(t.LocalScale());
    r["rotZ"] = Round(t.EulerZ());
    engine::DrawInfo draw = engine::DescribeDrawing(object);
    if (draw.draws) {
        r["alpha"] = Round(draw.alpha);
        if (!draw.sprite.empty()) r["sprite"] = draw.sprite;
    }
    if (draw.hasText) r["text"] = draw.text;
    if (draw.draws) {
        // Measuring walks the object's drawables as a frame does; it changes nothing.
        if (auto box = engine::DrawList::ScreenBoundsOf(const_cast<engine::GameObject&>(object)))
            r["drawn"] = Box(*box);
    }
    if (auto* figure = object.GetComponent<engine::SkeletonBehaviour>()) {
        // Where a pointing figure (the tutorial hand) points: its bone "tip".
        if (auto tip = figure->BoneWorldPosition("tip")) {
            const engine::Vec3 at{tip->x, tip->y, 0};
            engine::Vec2 px{0, 0};
            // A root canvas decides the projection when there is one, else the main camera does.
            // With neither, the tip stays at 0, 0.
            if (const engine::Canvas* canvas = engine::RootCanvasOf(object))
                px = canvas->WorldToScreen(at);
            else if (const engine::Camera* camera = engine::Camera::Main())
                px = camera->WorldToScreen(at);
            r["tip"] = {Round(px.x), Round(px.y)};
        }
    }
    if (engine::HasCollider(object)) {
        bool enabled = false;
        // One enabled collider is enough for true.
        for (auto* c : object.GetComponents<engine::Collider2D>()) enabled |= c->Enabled();
        r["collider"] = enabled;
        if (object.ActiveInHierarchy())
            if (auto box = engine::ColliderScreenBox(object)) r["hit"] = Box(*box);
    }
    nlohmann::json components = nlohmann::json::array();
    for (auto& c : object.Components()) {
        components.push_back(c->TypeName());
        // Null for components that do not implement the interface. If several report a goal, the
        // last DropAt or Tap sets the key.
        auto* piece = dynamic_cast<const engine::ReportsAutomationGoal*>(c.get());
        if (!piece) continue;
        const engine::AutomationGoal goal = piece->Goal();
        if (goal.kind == engine::AutomationGoal::Kind::DropAt) {
            // An array in world units for a drop, a bool for a tap: readers tell the two apart by
            // type. The goalBox below is in screen pixels.
            r["goal"] = {Round(goal.dropAt.x), Round(goal.dropAt.y)};
            const engine::Camera* camera = engine::Camera::Main();
            if (goal.hasDropBox && camera)
                r["goalBox"] = Box(engine::Rect::FromCorners(
                    camera->WorldToScreen({goal.dropBoxMin.x, goal.dropBoxMin.y, 0}),
                    camera->WorldToScreen({goal.dropBoxMax.x, goal.dropBoxMax.y, 0})));
        } else if (goal.kind == engine::AutomationGoal::Kind::Tap)
            r["goal"] = goal.tapIsRight;
    }
    r["components"] = components;
    return r;
}

std::vector<engine::GameObject*> FindObjects(engine::Runtime& runtime, const std::string& pattern) {
    std::vector<engine::GameObject*> out;
    for (engine::Scene* scene : runtime.LoadedScenes())
        for (auto& root : scene->Roots())
            root->Walk([&](engine::GameObject& o) {
                // Objects waiting to be destroyed can still be in the tree. The pointers are
                // borrowed, so they hold only while their objects live.
                if (!o.IsDestroyPending() && PathMatches(pattern, o.Path())) out.push_back(&o);
            });
    return out;
}

}  // namespace app
