/*
 * Draws an image by turning its fill settings into an outline and that into triangles, held in
 * member buffers that are passed in again at each draw.
 */
#include "platform/engine/ui/image.h"

#include "platform/engine/ui/unit_mesh.h"
#include "platform/engine/world.h"

namespace Engine {

void Image::DrawIn(DrawContext& context, const Rect& window, Color colour) {
    FillOutline({fillMethod_, fillAmount_, fillOrigin_, fillClockwise_}, outline_);
    // A fill amount of 0 leaves no outline, so nothing is drawn.
    if (outline_.empty()) return;
    BuildFan(outline_, window, kWholeUv, ToCanvasColour(colour), vertices_, indices_);
    if (turn_ != 0.0f) {
        // Window y grows downwards: a counter-clockwise turn on screen is a clockwise one in
        // window coordinates.
        const Vector2 centre = window.Center();
        // Only positions turn; texture coordinates stay, so the picture spins together with its
        // shape.
        for (Sdl::Vertex& vertex : vertices_) {
            const Vector2 turned =
                Rotated({vertex.position.x - centre.x, vertex.position.y - centre.y}, -turn_);
            vertex.position = {centre.x + turned.x, centre.y + turned.y};
        }
    }
    // Without a sprite the null texture leaves just the vertex colour.
    const Sdl::Texture* texture =
        sprite_.empty() ? nullptr
                        : &context.canvas.Image(imagePath_.Get(GetWorld().GetResources(), sprite_));
    context.canvas.DrawGeometry(vertices_, indices_, texture);
}

}  // namespace Engine
