#pragma once
// The engine's one source of randomness; a fixed seed makes a run repeatable.
#include <cstdint>
#include <random>

namespace Engine {

class Random {
public:
    explicit Random(std::uint64_t seed = std::random_device{}()) : generator_(seed) {}

    void Seed(std::uint64_t seed) { generator_.seed(seed); }
    // An integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // A float in [min, max], both bounds included.
    float Range(float min, float max);
    // A float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937_64 generator_;
};

}  // namespace Engine
