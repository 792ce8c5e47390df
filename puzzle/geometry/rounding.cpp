/*
 * Rounds by scaling, taking the floor and comparing the remaining fraction with one half.
 */
#include "puzzle/geometry/rounding.h"

#include <cmath>

#include "platform/geometry/polygon_area.h"

double RoundHalfToEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    const double lower = std::floor(scaled);
    const double fraction = scaled - lower;
    double rounded = fraction < 0.5 ? lower : lower + 1.0;
    // 2.5 has the even floor 2 and stays there; -2.5 has the odd floor -3 and goes up to -2.
    if (fraction == 0.5 && std::fmod(lower, 2.0) == 0.0) {
        rounded = lower;
    }
    return rounded / scale;
}

float RoundedArea(std::span<const Geometry::Vector2> polygon) {
    return static_cast<float>(RoundHalfToEven(Geometry::Area(polygon), 2));
}
