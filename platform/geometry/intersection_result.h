#pragma once
#include <array>
#include <cstddef>
#include <span>

#include "platform/geometry/vector2.h"

namespace Geometry {

enum class IntersectionType { Empty, Point, Segment, Polygon };

// What two shapes have in common. A point fills slot 0, a segment slots 0 and 1, a polygon
// (counter-clockwise) as many slots as it has vertices; every other slot holds the origin.
struct IntersectionResult {
    static constexpr std::size_t kMaxPoints = 6;

    IntersectionType type = IntersectionType::Empty;
    std::size_t pointCount = 0;
    std::array<Vector2, kMaxPoints> points{};

    [[nodiscard]] std::span<const Vector2> Points() const { return {points.data(), pointCount}; }
};

}  // namespace Geometry
