#pragma once
// What the recogniser reports: a gesture kind on the object that was under the pointer.
#include <cstdint>

#include "platform/geometry/vector2.h"

namespace Input {

// The engine's opaque id of a hit object; 0 is none.
using TargetId = std::uint64_t;
inline constexpr TargetId kNoTarget = 0;

enum class GestureKind {
    Press,               // the first pointer went down on the target
    Release,             // the last pointer of the gesture went up
    Tap,                 // a short touch, right after its Release
    Transform,           // a drag step or a twist step
    TransformCompleted,  // the end of a gesture that sent Transform, right after its Release
    Back,                // the back key; no target
};

struct Gesture {
    GestureKind kind = GestureKind::Press;
    TargetId target = kNoTarget;
    // Window pixels: the pointer, or the middle of two twisting fingers.
    Geometry::Vector2 screenPosition;
    // Transform only: degrees turned since the previous Transform, positive counter-clockwise
    // as the player sees the screen; 0 for a plain drag.
    float rotationDelta = 0.0f;

    friend bool operator==(const Gesture&, const Gesture&) = default;
};

}  // namespace Input
