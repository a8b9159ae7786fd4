#pragma once

namespace engine {

// How a looping tween starts its next cycle: Restart jumps back to the start,
// Yoyo plays the cycle backwards (each leg lasts the tween's duration).
enum class LoopType { Restart, Yoyo };

// Loop count meaning "forever".
constexpr int kInfiniteLoops = -1;

// Z-angle rotation modes.
//  Fast:          to the absolute angle, the short way round (350 -> 10 turns +20).
//  FastBeyond360: to the absolute angle without wrapping (0 -> 720 turns twice).
//  LocalAxisAdd:  a relative turn by the angle about the object's own Z axis.
enum class RotateMode { Fast, FastBeyond360, LocalAxisAdd };

// Path shapes through way points.
enum class PathType { Linear, CatmullRom };

}  // namespace engine
