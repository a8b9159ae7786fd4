#pragma once

// How the Sizes game lays its rows out for one activation.
enum class ESizeType { LeftToRight = 0, RightToLeft = 1, MAX = 2 };
