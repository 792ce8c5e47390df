/*
 * Picks a random corner of an outline, not a point inside it.
 */
#include "puzzle/geometry/random_collider_point.h"

#include <cassert>
#include <cstddef>

Geometry::Vector2 RandomColliderPoint(std::span<const Geometry::Vector2> worldOutline,
                                      const RandomIntRange& random) {
    // An empty outline would ask for a number in [0, 0), which holds none.
    if (worldOutline.empty()) {
        return {};
    }
    const int index = random(0, static_cast<int>(worldOutline.size()));
    assert(index >= 0 && static_cast<std::size_t>(index) < worldOutline.size());
    return worldOutline[static_cast<std::size_t>(index)];
}
