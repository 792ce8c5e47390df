#pragma once
// Boolean operations on piece outlines with the game's fixed scale, offsets and clean-up.
#include <polyclipping/clipper.hpp>

#include "puzzle/geometry/polygon.h"

class PolygonClipper {
public:
    // `clipType` is ctUnion (every polygon a subject) or ctIntersection (the first polygon
    // clipped by the second). Outlines must wind counter-clockwise; only regions of positive
    // winding count. The result is grown by 0.01 after a union, so outlines closer than 0.02
    // merge, and by 0.0005 after an intersection, then cleaned up. Polygons with a coordinate
    // Clipper cannot represent give an empty result.
    [[nodiscard]] static PolygonList Polygons(const PolygonList& polygons,
                                              ClipperLib::ClipType clipType);

    // The area of the region the paths enclose under the positive winding rule, exactly as the
    // clip operations see it (no offset, no clean-up): a path that crosses itself encloses only
    // its positively wound parts, and holes count against the area. 0 for paths Clipper cannot
    // represent.
    [[nodiscard]] static double FilledArea(const PolygonList& paths);

    // Of two points of a polygon closer than 0.1 on both axes the earlier goes; polygons left
    // without points go too.
    [[nodiscard]] static PolygonList RemoveClosePointsInPolygons(const PolygonList& polygons);
};
