#pragma once

namespace engine {

// How much of a UI image shows: all of it, or a pie slice growing clockwise
// from the top as FillAmount goes from 0 to 1.
enum class FillMethod { Simple, Radial360 };

}  // namespace engine
