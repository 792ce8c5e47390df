#include "platform/engine/ui/image.h"

#include "platform/engine/ui/unit_mesh.h"
#include "platform/engine/world.h"

namespace Engine {

void Image::DrawIn(DrawContext& context, const Rect& window, Color colour) {
    FillOutline({fillMethod_, fillAmount_, fillOrigin_, fillClockwise_}, outline_);
    if (outline_.empty()) return;
    BuildFan(outline_, window, kWholeUv, ToCanvasColour(colour), vertices_, indices_);
    const Sdl::Texture* texture =
        sprite_.empty() ? nullptr
                        : &context.canvas.Image(imagePath_.Get(GetWorld().GetResources(), sprite_));
    context.canvas.DrawGeometry(vertices_, indices_, texture);
}

}  // namespace Engine
