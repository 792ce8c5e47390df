#pragma once
// The rectangle of an interface object, placed inside its parent's rectangle by anchors
// (fractions of the parent's size) and offsets (pixels from the anchor points).
#include "platform/engine/math.h"

namespace Engine {

struct Rect {
    float x = 0.0f;  // left
    float y = 0.0f;  // bottom (y grows upwards)
    float width = 0.0f;
    float height = 0.0f;

    [[nodiscard]] Vector2 Min() const { return {x, y}; }
    [[nodiscard]] Vector2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] bool Contains(Vector2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct RectTransform {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 offsetMin{-50.0f, -50.0f};
    Vector2 offsetMax{50.0f, 50.0f};
    Vector2 pivot{0.5f, 0.5f};

    // The rectangle inside a parent rectangle, in the parent's coordinates.
    [[nodiscard]] Rect Within(const Rect& parent) const {
        const Vector2 low{parent.x + parent.width * anchorMin.x + offsetMin.x,
                          parent.y + parent.height * anchorMin.y + offsetMin.y};
        const Vector2 high{parent.x + parent.width * anchorMax.x + offsetMax.x,
                           parent.y + parent.height * anchorMax.y + offsetMax.y};
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    // The size when the anchors coincide; otherwise the size the offsets add to the anchored span.
    [[nodiscard]] Vector2 SizeDelta() const {
        return {offsetMax.x - offsetMin.x, offsetMax.y - offsetMin.y};
    }
    // The pivot's place relative to the anchors.
    [[nodiscard]] Vector2 AnchoredPosition() const {
        return {offsetMin.x + (offsetMax.x - offsetMin.x) * pivot.x,
                offsetMin.y + (offsetMax.y - offsetMin.y) * pivot.y};
    }
    void SetAnchoredPosition(Vector2 position) {
        const Vector2 size = SizeDelta();
        offsetMin = {position.x - size.x * pivot.x, position.y - size.y * pivot.y};
        offsetMax = {offsetMin.x + size.x, offsetMin.y + size.y};
    }
    // Keeps the pivot's place and changes the size the offsets add to the anchored span.
    void SetSizeDelta(Vector2 size) {
        const Vector2 pivotPoint = AnchoredPosition();
        offsetMin = {pivotPoint.x - size.x * pivot.x, pivotPoint.y - size.y * pivot.y};
        offsetMax = {offsetMin.x + size.x, offsetMin.y + size.y};
    }
};

}  // namespace Engine
