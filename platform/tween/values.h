#pragma once
// What a tween can animate: float, Geometry::Vector2 and any other type with a + (b - a) * t
// (t a float).
#include <concepts>

namespace Tween {

template <class T>
concept Interpolatable = std::copyable<T> && requires(T a, T b, float t) {
    { a + (b - a) * t } -> std::convertible_to<T>;
};

template <Interpolatable T>
[[nodiscard]] constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

}  // namespace Tween
