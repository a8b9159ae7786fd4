#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/drawable.h"
#include "engine/tween/alpha_target.h"

namespace engine {

// A picture in the world, centred on its object.
class SpriteRenderer : public CloneableComponent<SpriteRenderer>, public IDrawable, public IAlphaTarget {
  public:
    std::string Sprite;  // path under assets/, e.g. "pictures/menu/ball.svg"
    Color Tint;
    // World units at scale 1; the picture is fitted into it, keeping its shape.
    Vec2 Size{1, 1};
    int SortingOrder = 0;
    bool FlipX = false;
    bool FlipY = false;
    int Layer = 0;

    void CollectDraw(DrawContext& context) override;
    int DrawOrder() const override { return SortingOrder; }
    void Describe(DrawInfo& info) const override;
    float Alpha() const override { return Tint.a; }
    void SetAlpha(float alpha) override { Tint.a = alpha; }
};

}  // namespace engine
