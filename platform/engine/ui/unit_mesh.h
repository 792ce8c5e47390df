#pragma once
// Turns an outline in an image's unit square (x right, y up) into canvas vertices of a fan
// over a window rectangle, with texture coordinates from a uv rectangle (also y up).
#include <span>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/rect_transform.h"
#include "platform/sdl/canvas.h"

namespace Engine {

inline constexpr Rect kWholeUv{0.0f, 0.0f, 1.0f, 1.0f};

void BuildFan(std::span<const Vector2> unitOutline, const Rect& window, const Rect& uv,
              Sdl::Colour colour, std::vector<Sdl::Vertex>& vertices, std::vector<int>& indices);

}  // namespace Engine
