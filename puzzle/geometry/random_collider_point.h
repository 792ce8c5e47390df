#pragma once
#include <functional>
#include <span>

#include "platform/geometry/vector2.h"

// A uniform integer in [minimum, maximum): the engine's seeded source in the game, a fixed
// sequence in tests.
using RandomIntRange = std::function<int(int minimum, int maximum)>;

// One of the world outline's points, chosen uniformly; the origin for an empty outline.
[[nodiscard]] Geometry::Vector2 RandomColliderPoint(std::span<const Geometry::Vector2> worldOutline,
                                                    const RandomIntRange& random);
