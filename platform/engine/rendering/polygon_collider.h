#pragma once
// A 2D outline on a scene object: one or more closed paths of points local to the object. A
// world point is inside when it lies inside an odd number of paths, so a path within another
// is a hole. Pointer presses land on it; a piece drawn on top of another is hit first, since
// its pointer order is the sorting order of the renderer on the same object.
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/settings.h"
#include "platform/engine/view/pointer_area.h"

namespace Engine {

class PolygonCollider final : public Component, public PointerArea {
public:
    static void DeclareSettings(Settings<PolygonCollider>& s) {
        s.Field("Paths", &PolygonCollider::paths_);
    }

    [[nodiscard]] int PathCount() const { return static_cast<int>(paths_.size()); }
    // Paths added by a larger count are empty; negative counts as zero.
    void SetPathCount(int count);
    // Empty for an index out of range.
    [[nodiscard]] const std::vector<Vector2>& GetPath(int index) const;
    // Adds empty paths up to the index when needed; negative indices are ignored.
    void SetPath(int index, std::vector<Vector2> points);
    // The first path.
    [[nodiscard]] const std::vector<Vector2>& Points() const { return GetPath(0); }
    // Makes the points the one path.
    void SetPoints(std::vector<Vector2> points);
    [[nodiscard]] int TotalPointCount() const;

    [[nodiscard]] std::vector<Vector2> WorldPath(int index) const;
    // The world box round every path; an empty box at the object's position without points.
    [[nodiscard]] Rect Bounds() const;
    [[nodiscard]] bool OverlapPoint(Vector2 world) const;

    [[nodiscard]] bool ContainsWindowPoint(Vector2 window, const CameraView& camera) const override;
    [[nodiscard]] int PointerOrder() const override;

private:
    std::vector<std::vector<Vector2>> paths_;
};

}  // namespace Engine
