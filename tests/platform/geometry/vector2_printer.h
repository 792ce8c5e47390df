#pragma once
// Lets test failures show points instead of raw bytes.
#include <ostream>

#include "platform/geometry/vector2.h"

namespace Geometry {

inline void PrintTo(Vector2 v, std::ostream* out) {
    *out << "(" << v.x << ", " << v.y << ")";
}

}  // namespace Geometry
