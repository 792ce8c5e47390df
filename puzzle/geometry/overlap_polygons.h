#pragma once
#include "puzzle/geometry/polygon.h"

// The area that decides a verdict on a clip result: that of its largest polygon, rounded to
// hundredths. The clipper's clean-up can leave a polygon of one or two points (or of no area)
// anywhere in the result, even first; such a polygon never decides, so a result of nothing else
// measures 0.
[[nodiscard]] float DecidingArea(const PolygonList& polygons);

// Whether a clip result encloses a noticeable area (more than 0.02 once rounded to hundredths);
// touching outlines leave nothing or a sliver that does not count.
[[nodiscard]] bool OverlapPolygons(const PolygonList& polygons);
