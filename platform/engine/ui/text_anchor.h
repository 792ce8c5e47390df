#pragma once
// Where something sits in a box: a text in its rectangle, children in a layout group.
#include <algorithm>

#include "platform/engine/math.h"

namespace Engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The place as fractions of the box: x from the left, y down from the top (0, 0.5 or 1).
[[nodiscard]] inline Vector2 AnchorFraction(TextAnchor anchor) {
    const int index =
        std::clamp(static_cast<int>(anchor), 0, 8);  // bad scene values land in a corner
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

}  // namespace Engine
