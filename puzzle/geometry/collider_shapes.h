#pragma once
// A piece outline split into the shapes the contact verdicts compare.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "platform/geometry/triangle.h"
#include "platform/geometry/vector2.h"

using Quad = std::array<Geometry::Vector2, 4>;

struct ColliderTriangles {
    Geometry::Triangle first{};
    // Only a four-point outline has a second triangle; otherwise it stays at the origin.
    Geometry::Triangle second{};
    std::optional<Quad> quad;
};

// For world outline points p0..p3: a four-point outline gives (p0, p1, p3), (p1, p2, p3) and
// the quad; any other outline gives (p0, p1, p2), with the origin for points it lacks.
[[nodiscard]] ColliderTriangles TriangleFromCollider(std::span<const Geometry::Vector2> outline);

template <std::size_t Count>
[[nodiscard]] std::vector<Geometry::Vector2> ColliderToPoints(
    const std::array<Geometry::Vector2, Count>& collider) {
    return {collider.begin(), collider.end()};
}
