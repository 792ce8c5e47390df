#include "platform/geometry/polygon_area.h"

#include <cmath>
#include <cstddef>

namespace Geometry {

float SignedArea(std::span<const Vector2> polygon) {
    // Summed in double: the pieces' coordinates are large next to the slivers we must tell apart.
    double twiceArea = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i];
        const Vector2 b = polygon[(i + 1) % polygon.size()];
        twiceArea += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return static_cast<float>(twiceArea / 2.0);
}

float Area(std::span<const Vector2> polygon) {
    return std::abs(SignedArea(polygon));
}

}  // namespace Geometry
