/*
 * Sets each camera's half-height and position from the picture area, then shifts it for the
 * alignment. Awake records the scene's own sizes before the first fit overwrites them, and
 * LateUpdate triggers a refit from those records when the screen size changes. FitInCamera has to
 * run before ApplyAlign, which adds its offset to the position the fit has just centred.
 */
#include "shell/camera_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"

using engine::Camera;
using engine::Vec3;

// Leaves `out` untouched when it returns false. The absolute values keep width and height positive
// when the sprite is mirrored by a negative scale.
bool CameraManager::AreaBounds(Bounds& out) const {
    engine::SpriteRenderer* area = _cameraBounds.Get();
    if (!area) return false;
    const engine::Transform& t = area->GetTransform();
    Vec3 scale = t.LossyScale();
    Vec3 at = t.Position();
    out = {at.x, at.y, std::abs(area->Size.x * scale.x), std::abs(area->Size.y * scale.y)};
    return true;
}

void CameraManager::FitInCamera() {
    Bounds area{};
    if (!AreaBounds(area)) {
        // Without an area there is nothing to fit to; the cameras keep the scene's view.
        engine::Log::Error("[CameraManager.FitInCamera] No camera bounds were set!");
        return;
    }
    float halfW = area.W * 0.5f, halfH = area.H * 0.5f;
    const bool whole = _wholeArea.W > 0 && _wholeArea.H > 0;
    for (auto& ref : _camera) {
        Camera* camera = ref.Get();
        if (!camera) continue;
        float aspect = camera->Aspect();
        // For a whole area of 12 by 8, aspect 1 gives max(4, 6) = 6, so the width fills the
        // screen; aspect 2 gives max(4, 3) = 4, and the view is 16 wide.
        if (whole) {
            // The least half-height that shows the whole area, centred on it.
            camera->OrthographicSize = std::max(_wholeArea.H * 0.5f, _wholeArea.W * 0.5f / aspect);
            engine::Transform& t = camera->GetTransform();
            const engine::Vec2 c = _wholeArea.Center();
            t.SetPosition({c.x, c.y, t.Position().z});
            continue;
        }
        // Take an area of 20 by 10. At aspect 1.5, 7.5 <= 10, so a camera set to 5 or less gets 5
        // and loses the sides; one set to 6 gets 10 / 1.5, about 6.67, and shows the full width.
        // At aspect 2.5 the size is 4, which cuts 1 off the top and bottom.
        if (halfH * aspect <= halfW && camera->OrthographicSize <= halfH)
            camera->OrthographicSize = halfH;
        else
            camera->OrthographicSize = halfW / aspect;
        engine::Transform& t = camera->GetTransform();
        t.SetPosition({area.X, area.Y, t.Position().z});
    }
}

void CameraManager::ApplyAlign() {
    Bounds area{};
    float height = AreaBounds(area) ? area.H : 0;
    // Each alignment's direction: the camera moves up (+1), down (-1) or stays.
    static const struct {
        Aligning value;
        float direction;
    } kAligns[] = {{Aligning::None, 0}, {Aligning::Upper, 1}, {Aligning::Center, 0}, {Aligning::Bottom, -1}};
    for (auto& ref : _camera) {
        Camera* camera = ref.Get();
        if (!camera) continue;
        engine::Transform& t = camera->GetTransform();
        Vec3 p = t.Position();
        // The distance between the view's edge and the area's edge when both share a centre: with
        // height 10 and size 4 it is 1, and moving up by 1 makes the top edges meet.
        float d = std::abs(camera->OrthographicSize - height * 0.5f);
        const auto* align = std::find_if(std::begin(kAligns), std::end(kAligns),
                                         [this](const auto& a) { return a.value == _alligning; });
        if (align == std::end(kAligns))
            engine::Log::Error("[CameraManager.ApplyAlign] Unexpected aligning were set!");
        else
            p.y += d * align->direction;
        t.SetPosition(p);
    }
}

void CameraManager::Awake() {
    _sceneSizes.clear();
    // An empty reference still stores a 0, which keeps both lists on the same index for Refit.
    for (auto& ref : _camera) _sceneSizes.push_back(ref ? ref->OrthographicSize : 0);
    FitInCamera();
    ApplyAlign();
    _fittedWidth = engine::Screen::Width();
    _fittedHeight = engine::Screen::Height();
}

void CameraManager::LateUpdate() {
    if (engine::Screen::Width() != _fittedWidth || engine::Screen::Height() != _fittedHeight) Refit();
}

void CameraManager::Refit() {
    // The fit reads the current size to choose its branch, so a leftover size could change the
    // outcome. With the 20 by 10 area and a scene size of 6, going from aspect 2.5 back to 1.5
    // would start from 4 and give 5 instead of 6.67.
    for (size_t i = 0; i < _camera.size() && i < _sceneSizes.size(); ++i)
        if (Camera* camera = _camera[i].Get()) camera->OrthographicSize = _sceneSizes[i];
    FitInCamera();
    ApplyAlign();
    _fittedWidth = engine::Screen::Width();
    _fittedHeight = engine::Screen::Height();
}
