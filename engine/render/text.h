#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/drawable.h"
#include "engine/render/text_alignment.h"
#include "engine/tween/alpha_target.h"

namespace engine {

// A text label: lines laid out in Box (wrapped at its width), centred on the
// object. Units are those of where it stands (canvas units on a canvas).
class Text : public CloneableComponent<Text>, public IDrawable, public IAlphaTarget {
  public:
    std::string Value;  // UTF-8
    float FontSize = 36;
    engine::Color Color{0, 0, 0, 1};
    TextAlignment Alignment = TextAlignment::Center;
    Vec2 Box{400, 100};
    std::string Font = "fonts/main.ttf";  // path under assets/

    void CollectDraw(DrawContext& context) override;
    void Describe(DrawInfo& info) const override;
    float Alpha() const override { return Color.a; }
    void SetAlpha(float alpha) override { Color.a = alpha; }
};

}  // namespace engine
