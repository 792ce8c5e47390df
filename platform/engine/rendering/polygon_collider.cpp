/*
 * Tests points against closed paths kept in the object's local space. A world point is brought
 * into that space once and checked against each path, while WorldPath and Bounds go the other way
 * and place the path points in the world. Pointer queries pass through the camera into the same
 * test.
 */
#include "platform/engine/rendering/polygon_collider.h"

#include <algorithm>

#include "platform/engine/rendering/plane_transform.h"
#include "platform/engine/view/camera.h"
#include "platform/engine/view/drawable.h"

namespace Engine {

namespace {

// Crossings of a ray from the point towards +x with the closed path.
bool InsidePath(const std::vector<Vector2>& path, Vector2 point) {
    bool inside = false;
    // j trails i and starts at the last point, so the closing edge is tested too.
    for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
        const Vector2 a = path[i];
        const Vector2 b = path[j];
        // Just one end may lie above the point, which skips level edges and so keeps the divisor
        // from being zero. For (0.5, 0.5) in a unit square from the origin, the edge at x = 1
        // counts and the one at x = 0 does not: one crossing, inside.
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

}  // namespace

void PolygonCollider::SetPathCount(int count) {
    paths_.resize(static_cast<std::size_t>(std::max(count, 0)));
}

const std::vector<Vector2>& PolygonCollider::GetPath(int index) const {
    // Gives a bad index something lasting to refer to, as the result is a reference.
    static const std::vector<Vector2> kNone;
    return index >= 0 && index < PathCount() ? paths_[static_cast<std::size_t>(index)] : kNone;
}

void PolygonCollider::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0) return;
    // Paths skipped by the growth stay empty.
    if (index >= PathCount()) SetPathCount(index + 1);
    paths_[static_cast<std::size_t>(index)] = std::move(points);
}

void PolygonCollider::SetPoints(std::vector<Vector2> points) {
    paths_.clear();
    paths_.push_back(std::move(points));
}

int PolygonCollider::TotalPointCount() const {
    std::size_t total = 0;
    for (const auto& path : paths_) total += path.size();
    return static_cast<int>(total);
}

std::vector<Vector2> PolygonCollider::WorldPath(int index) const {
    const PlaneTransform transform = PlaneTransform::Of(Owner());
    std::vector<Vector2> world = GetPath(index);
    for (Vector2& point : world) point = transform.Apply(point);
    return world;
}

Rect PolygonCollider::Bounds() const {
    std::vector<Vector2> world;
    for (int i = 0; i < PathCount(); ++i) {
        const std::vector<Vector2> path = WorldPath(i);
        world.insert(world.end(), path.begin(), path.end());
    }
    const Vector2 position = Owner().Position().XY();
    // Without points, the bounds are an empty box at the object's position.
    return BoundsOf(world).value_or(Rect{position.x, position.y, 0.0f, 0.0f});
}

bool PolygonCollider::OverlapPoint(Vector2 world) const {
    const Vector2 local = Owner().InverseTransformPoint(world).XY();
    int inside = 0;
    for (const auto& path : paths_)
        if (path.size() >= 3 && InsidePath(path, local)) ++inside;
    // Paths inside others cut holes: a point within an outer path and an inner one counts 2 and is
    // outside.
    return inside % 2 == 1;
}

bool PolygonCollider::ContainsWindowPoint(Vector2 window, const CameraView& camera) const {
    return OverlapPoint(camera.WindowToWorld(window));
}

int PolygonCollider::PointerOrder() const {
    const auto* drawable = Owner().GetComponent<Drawable>();
    // Takes the order of the drawable on the same object, or 0 if it has none.
    return drawable != nullptr ? drawable->SortingOrder() : 0;
}

}  // namespace Engine
