#pragma once
// Shapes shared by the polygon tests.
#include "puzzle/geometry/polygon.h"

// Counter-clockwise axis-aligned rectangle.
inline Polygon Rectangle(float left, float bottom, float width, float height) {
    return {{left, bottom},
            {left + width, bottom},
            {left + width, bottom + height},
            {left, bottom + height}};
}

inline Polygon UnitSquareAt(float left, float bottom) {
    return Rectangle(left, bottom, 1.0f, 1.0f);
}
