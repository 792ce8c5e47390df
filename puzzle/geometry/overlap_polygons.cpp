/*
 * Reduces a clip result to its largest rounded polygon area and compares that with a threshold, so
 * several small slivers do not add up to an overlap.
 */
#include "puzzle/geometry/overlap_polygons.h"

#include <algorithm>

#include "puzzle/geometry/rounding.h"

namespace {

// Compared with areas already rounded to hundredths, so 0.03 is the first that counts.
constexpr float kNoticeableArea = 0.02f;

}  // namespace

float DecidingArea(const PolygonList& polygons) {
    float largest = 0.0f;
    for (const Polygon& polygon : polygons) {
        if (polygon.size() >= 3) largest = std::max(largest, RoundedArea(polygon));
    }
    return largest;
}

bool OverlapPolygons(const PolygonList& polygons) {
    return DecidingArea(polygons) > kNoticeableArea;
}
