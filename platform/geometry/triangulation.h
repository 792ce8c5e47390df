#pragma once
#include <span>
#include <vector>

#include "platform/geometry/vector2.h"

namespace Geometry {

// Ear-clipping triangulation of a simple polygon of either winding: index triples into
// `polygon`, each triangle wound like the polygon. Collinear and repeated vertices yield no
// triangle of their own. Input that is not simple still ends, with triangles that may overlap.
[[nodiscard]] std::vector<int> Triangulate(std::span<const Vector2> polygon);

}  // namespace Geometry
