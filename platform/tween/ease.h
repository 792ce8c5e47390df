#pragma once
// Easing curves: pure functions of the progress t in [0, 1] that start at 0 and end at 1.
// Back and elastic curves leave [0, 1] on the way (that is their overshoot).

namespace Tween {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InBack,
    OutBack,  // overshoots the end a little, then settles
    InOutBack,
    InElastic,
    OutElastic,  // springs past the end and oscillates into it
    InOutElastic,
};

// t outside [0, 1] is clamped. Exactly 0 at t = 0 and exactly 1 at t = 1 for every curve.
[[nodiscard]] float Evaluate(Ease ease, float t);

}  // namespace Tween
