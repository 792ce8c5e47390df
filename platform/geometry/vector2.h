#pragma once
// A point or direction of the 2D world: single precision, x to the right, y up.
#include <cmath>

namespace Geometry {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    friend constexpr bool operator==(Vector2, Vector2) = default;

    constexpr Vector2& operator+=(Vector2 other) {
        x += other.x;
        y += other.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 other) {
        x -= other.x;
        y -= other.y;
        return *this;
    }
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return a += b;
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return a -= b;
}
constexpr Vector2 operator-(Vector2 v) {
    return {-v.x, -v.y};
}
constexpr Vector2 operator*(Vector2 v, float factor) {
    return {v.x * factor, v.y * factor};
}
constexpr Vector2 operator*(float factor, Vector2 v) {
    return v * factor;
}
constexpr Vector2 operator/(Vector2 v, float divisor) {
    return {v.x / divisor, v.y / divisor};
}

constexpr float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
// The z of the 3D cross product: positive when b turns counter-clockwise from a.
constexpr float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
constexpr float SquaredLength(Vector2 v) {
    return Dot(v, v);
}
inline float Length(Vector2 v) {
    return std::hypot(v.x, v.y);
}
inline float Distance(Vector2 a, Vector2 b) {
    return Length(b - a);
}

// Points closer than this count as the same point (the engine's vector equality).
inline constexpr float kPointEqualityDistance = 0.00001f;

inline bool ApproximatelyEqual(Vector2 a, Vector2 b) {
    return SquaredLength(a - b) < kPointEqualityDistance * kPointEqualityDistance;
}

}  // namespace Geometry
