#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/rect.h"
#include "engine/render/sprite_renderer.h"

// Fits the scene's orthographic cameras to the picture area the scene is drawn
// for, whatever the screen's shape, then may pin the view to the area's top or
// bottom edge. It fits again whenever the screen changes size (a window
// resized or made full screen), from the cameras' sizes in the scene data.
//
// Fitted to the picture area alone, a screen narrower than the area loses its
// sides and a wider one its top and bottom. A scene that gives a whole area
// (what the child plays with) is shown with that area whole on every screen:
// it fills the screen along its tighter side, and the screen shows more of the
// scene along the other, where the picture reaches beyond the area.
class CameraManager : public engine::CloneableComponent<CameraManager> {
  public:
    enum class Aligning : int { None = 0, Upper = 1, Center = 2, Bottom = 3 };

    // Scene data.
    engine::Ref<engine::SpriteRenderer> _cameraBounds;  // its world bounds are the picture area
    Aligning _alligning = Aligning::None;
    std::vector<engine::Ref<engine::Camera>> _camera;
    // World units; empty: the fit to the picture area alone.
    engine::Rect _wholeArea;

    void FitInCamera();
    void ApplyAlign();

    void Awake() override;
    void LateUpdate() override;

  private:
    struct Bounds {
        float X, Y, W, H;
    };
    bool AreaBounds(Bounds& out) const;
    void Refit();

    // Each camera's half-height as the scene set it: every refit starts from it,
    // so that the choice between the two fits is the same on every screen.
    std::vector<float> _sceneSizes;
    int _fittedWidth = 0, _fittedHeight = 0;
};
