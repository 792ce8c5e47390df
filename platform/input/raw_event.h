#pragma once
// Pointer and key events as the platform reports them, before any gesture is recognised.
// Positions are window pixels, x to the right and y down from the top-left corner; times are
// seconds on any steady clock (only differences matter).
#include <cstdint>
#include <variant>

#include "platform/geometry/vector2.h"

namespace Input {

// Touch fingers keep the platform's finger ids; the mouse's left button is one more pointer.
using PointerId = std::int64_t;
inline constexpr PointerId kMousePointer = -1;

struct PointerDown {
    PointerId pointer = kMousePointer;
    Geometry::Vector2 position;
    double time = 0.0;
};

struct PointerMoved {
    PointerId pointer = kMousePointer;
    Geometry::Vector2 position;
    double time = 0.0;
};

struct PointerUp {
    PointerId pointer = kMousePointer;
    Geometry::Vector2 position;
    double time = 0.0;
};

// Positive notches turn the wheel away from the player.
struct WheelTurned {
    Geometry::Vector2 position;
    float notches = 0.0f;
    double time = 0.0;
};

// The back key: Escape on a desktop.
struct BackPressed {
    double time = 0.0;
};

using RawEvent = std::variant<PointerDown, PointerMoved, PointerUp, WheelTurned, BackPressed>;

}  // namespace Input
