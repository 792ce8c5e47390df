#pragma once
// How the piece being placed touches the piece it is being attached to, when a random
// silhouette is assembled.
#include <span>

#include "platform/geometry/triangle.h"
#include "platform/geometry/vector2.h"
#include "puzzle/geometry/collider_shapes.h"

enum class ContactVerdict {
    // No usable contact: try another attachment point and another angle.
    NoContact = 0,
    // Contact the wrong way: keep the attachment point, try the next angle.
    WrongWay = 1,
    // The pieces share an edge properly, pending the overlap checks.
    Candidate = 2,
};

// Counts the edges of `points` (a closed outline) that share more than 0.05 of their length
// with the convex quad: exactly one is a candidate, none no contact, more the wrong way.
[[nodiscard]] ContactVerdict ColliderPointsPolygon(std::span<const Geometry::Vector2> points,
                                                   const Quad& quad);

// `triangle` belongs to the piece being placed (of area `pieceArea`), `lastPieceTriangle` to
// the piece placed just before it (of area `lastPieceArea`).
[[nodiscard]] ContactVerdict ColliderPoints(const Geometry::Triangle& triangle,
                                            const Geometry::Triangle& lastPieceTriangle,
                                            float pieceArea, float lastPieceArea);
