/*
 * Judges a clip result by its first polygon alone; with fewer than three points there is no area
 * to measure.
 */
#include "puzzle/geometry/overlap_polygons.h"

#include "puzzle/geometry/rounding.h"

namespace {

constexpr float kNoticeableArea = 0.02f;

}  // namespace

bool OverlapPolygons(const PolygonList& polygons) {
    if (polygons.empty() || polygons.front().size() < 3) {
        return false;
    }
    return RoundedArea(polygons.front()) > kNoticeableArea;
}
