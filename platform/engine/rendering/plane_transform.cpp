/*
 * Reads an object's transform through three transformed points, after which further points need
 * just vector sums. The result is a snapshot and does not follow later moves of the object. The
 * box helpers pass an empty result on as no box.
 */
#include "platform/engine/rendering/plane_transform.h"

#include <algorithm>

#include "platform/engine/view/camera.h"

namespace Engine {

PlaneTransform PlaneTransform::Of(const GameObject& object) {
    // Each axis is a transformed unit point less the origin, so it carries turn and scale: at (5,
    // 0) with scale 2, unturned, xAxis is (2, 0).
    const Vector2 origin = object.TransformPoint({0.0f, 0.0f}).XY();
    return {origin, object.TransformPoint({1.0f, 0.0f}).XY() - origin,
            object.TransformPoint({0.0f, 1.0f}).XY() - origin};
}

void LocalToWindow(const PlaneTransform& transform, const CameraView& camera,
                   std::span<const Vector2> local, std::vector<Vector2>& window) {
    window.clear();
    for (const Vector2 point : local)
        window.push_back(camera.WorldToWindow(transform.Apply(point)));
}

std::optional<Rect> BoundsOf(std::span<const Vector2> points) {
    if (points.empty()) return std::nullopt;
    Vector2 low = points.front();
    Vector2 high = points.front();
    for (const Vector2 point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

std::optional<Rect> Grown(std::optional<Rect> box, float margin) {
    if (!box) return box;
    return Rect{box->x - margin, box->y - margin, box->width + 2 * margin,
                box->height + 2 * margin};
}

}  // namespace Engine
