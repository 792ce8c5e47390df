#include "platform/engine/random.h"

#include <cmath>
#include <limits>

namespace Engine {

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    std::uniform_int_distribution<int> distribution(min, maxExclusive - 1);
    return distribution(generator_);
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // The standard distribution excludes its upper bound; widen it by one step to include it.
    std::uniform_real_distribution<float> distribution(
        min, std::nextafter(max, std::numeric_limits<float>::max()));
    const float value = distribution(generator_);
    return value > max ? max : value;
}

}  // namespace Engine
