#include "platform/engine/random.h"

#include <cstdint>
#include <limits>

namespace Engine {

// The standard library's distributions differ between implementations; these are written out so
// that a seed (a level number, say) gives the same numbers on every device. The engine itself,
// std::mt19937_64, is the same everywhere.

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Draws at or above the last whole multiple of the span would favour the low values.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() -
                                std::numeric_limits<std::uint64_t>::max() % span;
    std::uint64_t draw = generator_();
    while (draw >= limit) draw = generator_();
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // 24 bits, the float's precision, spread over [0, 1] with both ends reachable.
    constexpr std::uint64_t kSteps = (std::uint64_t{1} << 24) - 1;
    const float unit = static_cast<float>(generator_() >> 40) / static_cast<float>(kSteps);
    const float value = min + (max - min) * unit;
    return value > max ? max : value;
}

}  // namespace Engine
