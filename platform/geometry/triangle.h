#pragma once
#include <array>

#include "platform/geometry/vector2.h"

namespace Geometry {

using Triangle = std::array<Vector2, 3>;

}  // namespace Geometry
