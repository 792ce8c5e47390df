/*
 * Copies outline points into fixed shapes, with a special split for exactly four points.
 */
#include "puzzle/geometry/collider_shapes.h"

namespace {

Geometry::Vector2 PointOrOrigin(std::span<const Geometry::Vector2> outline, std::size_t index) {
    return index < outline.size() ? outline[index] : Geometry::Vector2{};
}

}  // namespace

ColliderTriangles TriangleFromCollider(std::span<const Geometry::Vector2> outline) {
    if (outline.size() == 4) {
        // Both triangles share the diagonal from outline[1] to outline[3], so together they cover
        // a convex quad without overlapping.
        return {{outline[0], outline[1], outline[3]},
                {outline[1], outline[2], outline[3]},
                Quad{outline[0], outline[1], outline[2], outline[3]}};
    }
    return {{PointOrOrigin(outline, 0), PointOrOrigin(outline, 1), PointOrOrigin(outline, 2)},
            {},
            std::nullopt};
}
