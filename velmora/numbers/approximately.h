#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmora::Numbers {

// Equality of floats up to a relative error of one part in a million, so that stored values
// read back through text compare equal to the ones written.
[[nodiscard]] inline bool Approximately(float a, float b) {
    const float tolerance = std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(a - b) < tolerance;
}

}  // namespace Velmora::Numbers
