#pragma once
// Double-precision twin of Vector2 for the inside of the geometry routines: their tolerance tests
// must not drown in the rounding of single-precision products.
#include <cmath>

#include "platform/geometry/vector2.h"

namespace Geometry::Internal {

struct PreciseVector {
    double x = 0.0;
    double y = 0.0;
};

constexpr PreciseVector ToPrecise(Vector2 v) {
    return {v.x, v.y};
}
constexpr Vector2 ToVector2(PreciseVector v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

constexpr PreciseVector operator+(PreciseVector a, PreciseVector b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr PreciseVector operator-(PreciseVector a, PreciseVector b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr PreciseVector operator*(PreciseVector v, double f) {
    return {v.x * f, v.y * f};
}
constexpr double Dot(PreciseVector a, PreciseVector b) {
    return a.x * b.x + a.y * b.y;
}
constexpr double Cross(PreciseVector a, PreciseVector b) {
    return a.x * b.y - a.y * b.x;
}
inline double Length(PreciseVector v) {
    return std::hypot(v.x, v.y);
}
inline double Distance(PreciseVector a, PreciseVector b) {
    return Length(b - a);
}

}  // namespace Geometry::Internal
