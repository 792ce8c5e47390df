/*
 * Prepares an outline for drawing, as a line and as a mesh, without changing it.
 */
#include "puzzle/geometry/outline_drawing.h"

#include <algorithm>
#include <cstddef>

#include "platform/geometry/triangulation.h"

std::vector<Geometry::Vector2> OutlineLinePoints(std::span<const Geometry::Vector2> outline) {
    std::vector<Geometry::Vector2> points(outline.begin(), outline.end());
    // Limits the repeat to the points there are, so an empty or single-point outline isn't read
    // past its end. Four points give p0 p1 p2 p3 p0 p1.
    const std::size_t retraced = std::min<std::size_t>(outline.size(), 2);
    points.insert(points.end(), outline.begin(),
                  outline.begin() + static_cast<std::ptrdiff_t>(retraced));
    return points;
}

OutlineMesh MeshFromOutline(std::span<const Geometry::Vector2> outline) {
    return {{outline.begin(), outline.end()},
            {outline.begin(), outline.end()},
            Geometry::Triangulate(outline)};
}
