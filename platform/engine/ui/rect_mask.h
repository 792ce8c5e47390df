#pragma once
// Clips everything below its object to the object's rectangle: drawing and pointer hits
// alike (a paged view shows only its current page).
#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/rect_transform.h"

namespace Engine {

class InterfaceLayout;

class RectMask final : public Component {};

// The window pixels an object may draw into: the overlap of the masks on it and above it;
// none when no mask acts on it.
[[nodiscard]] std::optional<Rect> ClipRectOf(const GameObject& object,
                                             const InterfaceLayout& layout);

}  // namespace Engine
