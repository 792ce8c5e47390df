/*
 * Works out how far masks limit an object's drawing by walking from the object up to the root and
 * intersecting the rectangles found.
 */
#include "platform/engine/ui/rect_mask.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/ui/interface_layout.h"

namespace Engine {

namespace {

// Spans 0 to 100 and 60 to 200 give 60 with width 40; disjoint ones give size zero, not a negative
// size.
Rect Overlap(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

}  // namespace

std::optional<Rect> ClipRectOf(const GameObject& object, const InterfaceLayout& layout) {
    std::optional<Rect> clip;
    for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
        const RectMask* mask = layout.MaskOf(*at);
        // A disabled mask is skipped, but those above it still count.
        if (mask == nullptr || !mask->IsActiveAndEnabled()) continue;
        if (const auto rect = layout.ScreenRectOf(*at)) clip = clip ? Overlap(*clip, *rect) : *rect;
    }
    return clip;
}

}  // namespace Engine
