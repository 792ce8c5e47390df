/*
 * Turns linear progress into eased progress. Evaluate answers both ends itself and otherwise picks
 * a curve; quad, back and elastic each have one ease-out function, from which In and InOut build
 * the other two forms. Nothing is stored between calls.
 */
#include "platform/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tween {
namespace {

// The classic overshoot constant: about 10 % past the end.
constexpr float kBackOvershoot = 1.70158f;

float OutQuad(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}

float OutBack(float t) {
    const float u = t - 1.0f;
    return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
}

// The 0.75 shift puts the sine at -1 for t = 0, so the curve starts at 0. At t = 1 the formula
// gives about 1.0005, so the exact end has to come from Evaluate.
float OutElastic(float t) {
    constexpr float kPeriod = 2.0f * std::numbers::pi_v<float> / 3.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * kPeriod) + 1.0f;
}

// Every curve is defined on the open interval (0, 1) by its ease-out shape; the in and in-out
// forms mirror it.
using Curve = float (*)(float);

// InQuad at 0.25 is 1 - OutQuad(0.75) = 0.0625.
float In(Curve out, float t) {
    return 1.0f - out(1.0f - t);
}

// Each half runs a whole curve at double speed and half height: with OutQuad, 0.25 gives 0.125 and
// 0.75 gives 0.875.
float InOut(Curve out, float t) {
    return t < 0.5f ? 0.5f * In(out, 2.0f * t) : 0.5f + 0.5f * out(2.0f * t - 1.0f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0.0f || t >= 1.0f) {
        return std::clamp(t, 0.0f, 1.0f);
    }
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return In(OutQuad, t);
        case Ease::OutQuad:
            return OutQuad(t);
        case Ease::InOutQuad:
            return InOut(OutQuad, t);
        case Ease::InBack:
            return In(OutBack, t);
        case Ease::OutBack:
            return OutBack(t);
        case Ease::InOutBack:
            return InOut(OutBack, t);
        case Ease::InElastic:
            return In(OutElastic, t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOut(OutElastic, t);
    }
    return t;
}

}  // namespace Tween
