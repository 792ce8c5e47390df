/*
 * Two end points in order: equality compares start with start, end with end.
 */
#pragma once
#include "platform/geometry/vector2.h"

namespace Geometry {

struct Segment {
    Vector2 start;
    Vector2 end;

    friend constexpr bool operator==(const Segment&, const Segment&) = default;
};

}  // namespace Geometry
