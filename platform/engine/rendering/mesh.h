#pragma once
// Triangles over vertices in the local space of the object that shows them.
#include <vector>

#include "platform/engine/math.h"

namespace Engine {

struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;  // index triples into vertices
    // One per vertex, or none; from 0 to 1 across the texture, v growing upwards.
    std::vector<Vector2> uv;
};

}  // namespace Engine
