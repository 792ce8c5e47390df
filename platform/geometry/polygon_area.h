#pragma once
// Shoelace area of a closed polygon (the last point connects to the first).
#include <span>

#include "platform/geometry/vector2.h"

namespace Geometry {

// Positive for counter-clockwise points (y up), negative for clockwise ones.
[[nodiscard]] float SignedArea(std::span<const Vector2> polygon);

[[nodiscard]] float Area(std::span<const Vector2> polygon);

}  // namespace Geometry
