#pragma once
// The steps that turn the fused outline of the hint pieces into the board's silhouette, in the
// board's local units.
#include <optional>
#include <span>
#include <vector>

#include "platform/geometry/vector2.h"

// The clipper's offset moves every corner a little; each point goes back to the nearest piece
// vertex (the first of equally near ones; (0, 0) when none lies nearer than 1000), then takes
// the previous snapped point's x and y where they lie strictly within 5, so that edges meant
// to be straight stay straight.
[[nodiscard]] std::vector<Geometry::Vector2> SnapSilhouettePoints(
    std::span<const Geometry::Vector2> points, std::span<const Geometry::Vector2> pieceVertices);

// The board scale that fits a silhouette of `localSize` into the board's rectangle by its
// longer side, at most 0.7; none for a silhouette without size.
[[nodiscard]] std::optional<float> BoardFitScale(Geometry::Vector2 rectangleSize,
                                                 Geometry::Vector2 localSize);
