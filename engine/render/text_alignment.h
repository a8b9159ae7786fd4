#pragma once

namespace engine {

// Where a text's lines sit inside its box.
enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

}  // namespace engine
