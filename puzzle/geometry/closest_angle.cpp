/*
 * Scans the candidates in ascending order and lets a later one win unless the current best is
 * strictly nearer, so 22.5 gives 45.
 */
#include "puzzle/geometry/closest_angle.h"

#include <array>
#include <cmath>

namespace {

constexpr std::array kAngles{0, 45, 90, 135, 180, 225, 270, 315, 360};

float DistanceTo(int candidate, float angle) {
    return std::abs(static_cast<float>(candidate) - angle);
}

}  // namespace

int ClosestAngle(float angle) {
    int best = kAngles.front();
    for (const int candidate : kAngles) {
        if (!(DistanceTo(best, angle) < DistanceTo(candidate, angle))) {
            best = candidate;
        }
    }
    return best;
}
