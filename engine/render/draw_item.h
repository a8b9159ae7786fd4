#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/render/fill_method.h"
#include "engine/render/rect.h"
#include "engine/render/text_alignment.h"

namespace engine {

class Component;

enum class DrawKind { Sprite, Image, Text };

// One thing to draw, placed on the screen. The picture (or text box) of Size
// pixels is mirrored by the flips, turned by Rotation about its centre and put
// with its centre at Position. The views point into the component that made the
// item and stay valid until the scene changes; the list is rebuilt every frame.
struct DrawItem {
    DrawKind Kind = DrawKind::Sprite;
    std::string_view Picture;  // path under assets/ (sprites and images)
    std::string_view Text;     // UTF-8 (text)
    std::string_view Font;     // path under assets/ (text)

    Vec2 Position;       // centre, screen pixels
    float Rotation = 0;  // degrees, counter-clockwise as seen on the screen
    Vec2 Size;           // pixels, never negative
    bool FlipX = false;
    bool FlipY = false;
    Color Tint;  // alpha included

    bool Clipped = false;
    Rect Clip;  // screen pixels, top-left corner; only when Clipped

    // The picture keeps its proportions inside Size (centred) instead of
    // stretching to it.
    bool PreserveAspect = true;
    FillMethod Fill = FillMethod::Simple;
    float FillAmount = 1;
    bool FillClockwise = true;

    float FontSize = 0;  // pixels
    TextAlignment Alignment = TextAlignment::Center;

    const Component* Source = nullptr;
};

}  // namespace engine
