#pragma once
// What the board's outline components draw, computed on the outline's local points; the
// components hand it to the engine's line renderer and mesh filter.
#include <span>
#include <vector>

#include "platform/geometry/vector2.h"

// The outline's points, then its first two again: the line retraces the first edge so that the
// joint at the start is drawn like every other joint.
[[nodiscard]] std::vector<Geometry::Vector2> OutlineLinePoints(
    std::span<const Geometry::Vector2> outline);

struct OutlineMesh {
    std::vector<Geometry::Vector2> vertices;
    // The outline's local coordinates serve directly as texture coordinates.
    std::vector<Geometry::Vector2> textureCoordinates;
    // Index triples into `vertices`.
    std::vector<int> triangles;
};

[[nodiscard]] OutlineMesh MeshFromOutline(std::span<const Geometry::Vector2> outline);
