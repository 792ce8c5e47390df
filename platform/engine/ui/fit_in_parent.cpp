/*
 * Compares the object's rectangle, taken before its own scale, with its parent's room and writes
 * the local scale that fits it. The last result never feeds into the next, so the block grows back
 * when room returns.
 */
#include "platform/engine/ui/fit_in_parent.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/ui/interface_layout.h"
#include "platform/engine/world.h"

namespace Engine {

void FitInParent::LateUpdate() {
    GameObject* parent = Owner().Parent();
    const RectTransform* own = Owner().Rect();
    if (parent == nullptr || own == nullptr) return;
    const auto room = GetWorld().Service<InterfaceLayout>().CanvasRectOf(*parent);
    if (!room) return;
    const Rect size = own->Within(Rect{0.0f, 0.0f, room->width, room->height});
    if (size.width <= 0.0f || size.height <= 0.0f) return;
    // A 400 by 400 block in a room of 800 by 300 with margin 10 gets min(1, 780/400, 280/400) =
    // 0.7.
    const float fit = std::min({1.0f, (room->width - 2.0f * margin_) / size.width,
                                (room->height - 2.0f * margin_) / size.height});
    // A margin above half the room makes the fit negative, which would mirror the object.
    const float scale = std::max(fit, 0.0f);
    Owner().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace Engine
