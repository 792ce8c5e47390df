#pragma once
// The kinds of value a tween animates besides float and Geometry::Vector2. Any type with
// a + (b - a) * t (t a float) can be tweened.
#include <concepts>

namespace Tween {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend constexpr bool operator==(Vector3, Vector3) = default;
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3 operator*(Vector3 v, float f) { return {v.x * f, v.y * f, v.z * f}; }
};

// Straight (not premultiplied) colour, each channel in [0, 1].
struct Colour {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    friend constexpr bool operator==(Colour, Colour) = default;
    friend constexpr Colour operator+(Colour p, Colour q) {
        return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a};
    }
    friend constexpr Colour operator-(Colour p, Colour q) {
        return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a};
    }
    friend constexpr Colour operator*(Colour c, float f) {
        return {c.r * f, c.g * f, c.b * f, c.a * f};
    }
};

template <class T>
concept Interpolatable = std::copyable<T> && requires(T a, T b, float t) {
    { a + (b - a) * t } -> std::convertible_to<T>;
};

template <Interpolatable T>
[[nodiscard]] constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

}  // namespace Tween
