/*
 * Holds what texts and images share: finding their rectangle, mixing their colour, clipping and
 * hit testing. Draw settles the rectangle, colour and clip, then leaves the painting to DrawIn of
 * the derived class. Hit testing uses the same rectangle and clip, so a part cut off by a mask
 * takes no pointer.
 */
#include "platform/engine/ui/graphic.h"

#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/interface_layout.h"
#include "platform/engine/ui/rect_mask.h"
#include "platform/engine/world.h"

namespace Engine {

// Looks the service up on first use and keeps it in a mutable pointer, so const queries can fill
// it too.
InterfaceLayout& Graphic::Layout() const {
    // Services outlive the objects.
    if (layout_ == nullptr) layout_ = &GetWorld().Service<InterfaceLayout>();
    return *layout_;
}

float Graphic::PixelsPerUnit() const {
    return Layout().ScaleFactorOf(Owner());
}

std::optional<Rect> Graphic::ScreenRect() const {
    return Layout().ScreenRectOf(Owner());
}

int Graphic::SortingOrder() const {
    const Canvas* canvas = Layout().NearestCanvasOf(Owner());
    return canvas != nullptr ? canvas->SortingOrder() : 0;
}

std::optional<Rect> Graphic::WindowBounds(const CameraView& /*camera*/) const {
    return ScreenRect();
}

void Graphic::Draw(DrawContext& context) {
    const auto window = ScreenRect();
    if (!window) return;
    // The factors multiply: alpha 0.8, tint 0.5, context 1 and groups 0.5 give 0.2.
    Color colour{color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b,
                 color_.a * tint_.a * context.alpha * Layout().GroupAlphaOf(Owner())};
    if (colour.a <= 0.0f) return;
    const auto clip = ClipRectOf(Owner(), Layout());
    if (clip && (clip->width <= 0.0f || clip->height <= 0.0f)) return;
    if (clip) context.canvas.SetClip(ToCanvasRect(*clip));
    DrawIn(context, *window, colour);
    // The clip stays set on the shared canvas until changed, so it is lifted here lest it cut
    // whatever is drawn next.
    if (clip) context.canvas.SetClip(std::nullopt);
}

bool Graphic::ContainsWindowPoint(Vector2 window, const CameraView& /*camera*/) const {
    const auto rect = ScreenRect();
    if (!rect || !rect->Contains(window)) return false;
    const auto clip = ClipRectOf(Owner(), Layout());
    return !clip || clip->Contains(window);
}

bool Graphic::IsPointerTarget() const {
    // Opacity plays no part: a fully transparent graphic can still take the pointer.
    return raycastTarget_ && GroupsBlockRaycasts(Owner());
}

}  // namespace Engine
