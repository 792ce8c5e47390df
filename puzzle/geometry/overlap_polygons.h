#pragma once
#include "puzzle/geometry/polygon.h"

// Whether the first polygon of a clip result encloses a noticeable area (more than 0.02 once
// rounded to hundredths); touching outlines leave nothing or a sliver that does not count.
[[nodiscard]] bool OverlapPolygons(const PolygonList& polygons);
