/*
 * Header-only value types compared field by field, and a rotation helper for 2D vectors. Vector3
 * converts implicitly from Vector2 with z 0 and goes back through XY, which drops z.
 */
#pragma once
// Small value types of the scene: points in 3D (z orders world objects), colours.
#include <cmath>

#include "platform/geometry/vector2.h"

namespace Engine {

using Geometry::Vector2;

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}  // NOLINT(google-explicit-constructor)

    [[nodiscard]] constexpr Vector2 XY() const { return {x, y}; }
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    // Scales z too, so a multiplied position also changes its place in the z order.
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr bool operator==(Vector3 a, Vector3 b) = default;
};

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    friend constexpr bool operator==(Color, Color) = default;
};

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

// Turns a vector counter-clockwise by the given degrees.
inline Vector2 Rotated(Vector2 v, float degrees) {
    // std::cos and std::sin take radians. With y upwards, {1, 0} turned by 90 degrees gives about
    // {0, 1}, as c is near 0 and s near 1.
    const float radians = degrees * kDegreesToRadians;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace Engine
