#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/drawable.h"
#include "engine/render/fill_method.h"
#include "engine/tween/alpha_target.h"

namespace engine {

// A UI picture of Size canvas units, centred on its object.
class Image : public CloneableComponent<Image>, public IDrawable, public IAlphaTarget {
  public:
    std::string Sprite;  // path under assets/
    engine::Color Color;
    Vec2 Size{100, 100};
    bool PreserveAspect = false;
    FillMethod Fill = FillMethod::Simple;
    // 0..1 of the pie for Radial360, from the top, clockwise.
    float FillAmount = 1;
    bool FillClockwise = true;

    void CollectDraw(DrawContext& context) override;
    void Describe(DrawInfo& info) const override;
    float Alpha() const override { return Color.a; }
    void SetAlpha(float alpha) override { Color.a = alpha; }
};

}  // namespace engine
