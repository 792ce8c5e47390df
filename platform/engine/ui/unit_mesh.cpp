/*
 * Fills the caller's two buffers with a triangle fan, flipping y for positions and texture
 * coordinates alike.
 */
#include "platform/engine/ui/unit_mesh.h"

namespace Engine {

void BuildFan(std::span<const Vector2> unitOutline, const Rect& window, const Rect& uv,
              Sdl::Colour colour, std::vector<Sdl::Vertex>& vertices, std::vector<int>& indices) {
    vertices.clear();
    indices.clear();
    for (const Vector2 point : unitOutline)
        vertices.push_back(
            {{window.x + point.x * window.width, window.y + (1.0f - point.y) * window.height},
             colour,
             {uv.x + point.x * uv.width, 1.0f - (uv.y + point.y * uv.height)}});
    // Five points give (0,1,2), (0,2,3), (0,3,4); fewer than three give none. Point 0 must see the
    // whole outline.
    for (int i = 1; i + 1 < static_cast<int>(unitOutline.size()); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
}

}  // namespace Engine
