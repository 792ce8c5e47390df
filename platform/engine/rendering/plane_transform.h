#pragma once
// An object's transform reduced to the plane: an origin and two axes, read once so that many
// points can be placed without walking the parent chain for each of them.
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/rect_transform.h"

namespace Engine {

class CameraView;

struct PlaneTransform {
    Vector2 origin;
    Vector2 xAxis{1.0f, 0.0f};
    Vector2 yAxis{0.0f, 1.0f};

    [[nodiscard]] static PlaneTransform Of(const GameObject& object);
    [[nodiscard]] Vector2 Apply(Vector2 local) const {
        return origin + xAxis * local.x + yAxis * local.y;
    }
};

// Local points of an object as window pixels, written into a buffer the caller keeps.
void LocalToWindow(const PlaneTransform& transform, const CameraView& camera,
                   std::span<const Vector2> local, std::vector<Vector2>& window);

// The axis-aligned box round the points (x, y: the smallest coordinates); none when empty.
[[nodiscard]] std::optional<Rect> BoundsOf(std::span<const Vector2> points);
// The box with a margin on every side.
[[nodiscard]] std::optional<Rect> Grown(std::optional<Rect> box, float margin);

}  // namespace Engine
