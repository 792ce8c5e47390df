#pragma once
// The common currency of the polygon operations: implicitly closed point lists in world units.
#include <vector>

#include "platform/geometry/vector2.h"

using Polygon = std::vector<Geometry::Vector2>;
using PolygonList = std::vector<Polygon>;
