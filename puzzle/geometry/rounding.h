#pragma once
#include <span>

#include "platform/geometry/vector2.h"

// Rounds to the given number of decimals; a value exactly halfway goes to the even neighbour.
[[nodiscard]] double RoundHalfToEven(double value, int decimals);

// The absolute area rounded to 2 decimals (halves to even), as single precision: the area every
// overlap and contact rule compares.
[[nodiscard]] float RoundedArea(std::span<const Geometry::Vector2> polygon);
