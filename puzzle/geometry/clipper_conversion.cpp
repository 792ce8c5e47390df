/*
 * Converts between world floats and Clipper's integers, with a range check to run first because
 * the conversion itself checks nothing. A round trip can lower a coordinate by up to about one
 * Clipper unit: 1.23456 becomes 12345 and returns as 1.2345.
 */
#include "puzzle/geometry/clipper_conversion.h"

#include <cmath>

namespace {

ClipperLib::cInt ToClipperCoordinate(float value) {
    const float scaled = value * kClipperUnitsPerWorldUnit;
    // Floor rounds negatives down too: -0.5 becomes -1, where the cast alone would give 0.
    return static_cast<ClipperLib::cInt>(std::floor(scaled));
}

// Tests the same floored product that the conversion casts, since casting a float outside the
// integer's range is undefined.
bool IsClipperRepresentable(float value) {
    // The float nearest to Clipper's limit lies just above it, hence the strict comparison.
    return std::isfinite(value) && std::abs(std::floor(value * kClipperUnitsPerWorldUnit)) <
                                       static_cast<float>(ClipperLib::hiRange);
}

}  // namespace

ClipperLib::IntPoint ToClipperPoint(Geometry::Vector2 point) {
    return {ToClipperCoordinate(point.x), ToClipperCoordinate(point.y)};
}

Geometry::Vector2 FromClipperPoint(const ClipperLib::IntPoint& point) {
    return {static_cast<float>(point.X) / kClipperUnitsPerWorldUnit,
            static_cast<float>(point.Y) / kClipperUnitsPerWorldUnit};
}

bool IsClipperRepresentable(Geometry::Vector2 point) {
    return IsClipperRepresentable(point.x) && IsClipperRepresentable(point.y);
}
