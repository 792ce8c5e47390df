#pragma once
// The part of an image that a fill amount shows, as an outline in the unit square (x right,
// y up) that is drawn as a fan from its first point: a strip from one edge for horizontal and
// vertical fills, a pie slice from the centre for the radial fill.
#include <vector>

#include "platform/engine/math.h"

namespace Engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

struct Fill {
    FillMethod method = FillMethod::Horizontal;
    float amount = 1.0f;  // 0..1
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right,
    // 2 top, 3 left.
    int origin = 0;
    bool clockwise = true;  // radial only
};

// Empty when nothing shows; reuses the vector's storage.
void FillOutline(const Fill& fill, std::vector<Vector2>& outline);

}  // namespace Engine
