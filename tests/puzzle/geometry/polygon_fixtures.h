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

// A 2 × 2 square and a figure that covers its lower 85 % and pokes a thin arm into its upper
// left corner. Their intersection leaves the arm's tip as a polygon of one point after the
// clean-up, and the clipper lists it before the large part.
inline Polygon TwoByTwoSquare() {
    return Rectangle(0, 0, 2, 2);
}
inline Polygon FigureWithArmIntoTheSquare() {
    return {{-1, -1},      {3, -1},        {3, 1.7f},      {-0.45f, 1.7f}, {-0.45f, 1.8f},
            {0.04f, 1.8f}, {0.04f, 1.85f}, {-0.5f, 1.85f}, {-0.5f, 1.7f},  {-1, 1.7f}};
}
