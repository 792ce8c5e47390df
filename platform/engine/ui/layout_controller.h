#pragma once
// A component that places the rectangles of its object's children (layout groups, paged
// views). The layout pass calls it once the object's own rectangle is known and before the
// children's rectangles are computed from their rectangle transforms.
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/rect_transform.h"

namespace Engine {

class LayoutController {
public:
    virtual ~LayoutController() = default;
    // ownSize: the object's rectangle, in reference units.
    virtual void ArrangeChildren(Vector2 ownSize) = 0;
};

// Pins a rectangle to its parent's top-left corner: x from the left edge, y down from the top.
inline void PlaceFromTopLeft(RectTransform& rect, Vector2 fromTopLeft, Vector2 size) {
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {0.0f, 1.0f};
    rect.offsetMin = {fromTopLeft.x, -fromTopLeft.y - size.y};
    rect.offsetMax = {fromTopLeft.x + size.x, -fromTopLeft.y};
}

}  // namespace Engine
