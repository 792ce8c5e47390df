/*
 * Draws a texture as one quad: DrawIn fans the unit square's four corners over the window
 * rectangle, with the uv rectangle choosing the part shown.
 */
#include "platform/engine/ui/raw_image.h"

#include <array>

#include "platform/engine/ui/unit_mesh.h"
#include "platform/engine/world.h"

namespace Engine {

void RawImage::DrawIn(DrawContext& context, const Rect& window, Color colour) {
    if (texture_.empty()) return;
    static constexpr std::array<Vector2, 4> kQuad{Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1},
                                                  Vector2{0, 1}};
    // The vertex and index buffers are members, passed in again for each draw.
    BuildFan(kQuad, window, UvRect(), ToCanvasColour(colour), vertices_, indices_);
    context.canvas.DrawGeometry(
        vertices_, indices_,
        &context.canvas.Image(imagePath_.Get(GetWorld().GetResources(), texture_)));
}

}  // namespace Engine
