/*
 * Judges placement by area: two outlines are clipped against each other, and what they share is
 * either divided by the piece's own area or compared with a fixed tolerance.
 */
#include "puzzle/placement/placement_rules.h"

#include "puzzle/geometry/overlap_polygons.h"
#include "puzzle/geometry/polygon_clipper.h"
#include "puzzle/geometry/rounding.h"

namespace {

constexpr float kMinimumInsideShare = 0.8f;
constexpr float kMaximumInsideShare = 1.05f;
constexpr float kOverlapTolerance = 0.01f;

PolygonList Intersection(const Polygon& first, const Polygon& second) {
    return PolygonClipper::Polygons({first, second}, ClipperLib::ctIntersection);
}

}  // namespace

float InsideShare(const Polygon& silhouette, const Polygon& piece) {
    // Fewer than three points enclose nothing. Leaving early avoids a division by zero, and the 0
    // returned fails IsInsideShare.
    const float pieceArea = piece.size() >= 3 ? RoundedArea(piece) : 0.0f;
    if (pieceArea <= 0.0f) return 0.0f;
    return DecidingArea(Intersection(silhouette, piece)) / pieceArea;
}

bool IsInsideShare(float share) {
    // Both bounds are excluded: 1.60 inside out of 2.00 is 0.80 and fails, 1.70 is 0.85 and
    // passes.
    return kMinimumInsideShare < share && share < kMaximumInsideShare;
}

bool LiesInside(const Polygon& silhouette, const Polygon& piece) {
    return IsInsideShare(InsideShare(silhouette, piece));
}

bool OverlapsCorrectPiece(const Polygon& correct, const Polygon& piece) {
    return DecidingArea(Intersection(correct, piece)) > kOverlapTolerance;
}
