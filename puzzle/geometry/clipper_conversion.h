#pragma once
// Clipper works on integers: one world unit is 10000 Clipper units.
#include <polyclipping/clipper.hpp>

#include "platform/geometry/vector2.h"

inline constexpr float kClipperUnitsPerWorldUnit = 10000.0f;

// Floor of the coordinates times 10000, computed in single precision. Only for points that
// IsClipperRepresentable accepts.
[[nodiscard]] ClipperLib::IntPoint ToClipperPoint(Geometry::Vector2 point);

[[nodiscard]] Geometry::Vector2 FromClipperPoint(const ClipperLib::IntPoint& point);

// Whether the point converts to coordinates Clipper accepts (finite and within its range).
[[nodiscard]] bool IsClipperRepresentable(Geometry::Vector2 point);
