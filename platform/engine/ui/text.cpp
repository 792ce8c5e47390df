#include "platform/engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ui/interface_layout.h"

namespace Engine {

namespace {

// Lines shrunk below a pixel show nothing.
constexpr float kSmallestPixelSize = 1.0f;

constexpr Sdl::HorizontalAlign kHorizontal[] = {
    Sdl::HorizontalAlign::Left, Sdl::HorizontalAlign::Centre, Sdl::HorizontalAlign::Right};
constexpr Sdl::VerticalAlign kVertical[] = {Sdl::VerticalAlign::Top, Sdl::VerticalAlign::Middle,
                                            Sdl::VerticalAlign::Bottom};

}  // namespace

// The text is laid out at its own size and drawn at the size its object is scaled to, so a
// label that pops in or is fitted into a smaller block keeps its lines and stays in its box.
void Text::DrawIn(DrawContext& context, const Rect& window, Color colour) {
    if (text_.empty() || fontSize_ <= 0.0f) return;
    const Vector2 scaled = Layout().ScaleOf(Owner());
    const float scale = std::min(std::abs(scaled.x), std::abs(scaled.y));
    const float pixelSize = fontSize_ * PixelsPerUnit();
    if (pixelSize * scale < kSmallestPixelSize) return;
    const Vector2 place = AnchorFraction(alignment_);
    Sdl::TextStyle style{.pixelSize = pixelSize,
                         .bold = bold_,
                         .colour = ToCanvasColour(colour),
                         .horizontal = kHorizontal[static_cast<int>(place.x * 2.0f)],
                         .vertical = kVertical[static_cast<int>(place.y * 2.0f)],
                         .wrap = wrap_};
    const Sdl::Rect box = ToCanvasRect(window);
    if (shrinkToFit_) {
        const Vector2 laid = context.canvas.MeasureText(text_, style, box.width / scale);
        float fit = 1.0f;
        if (laid.x * scale > box.width) fit = std::min(fit, box.width / (laid.x * scale));
        if (laid.y * scale > box.height) fit = std::min(fit, box.height / (laid.y * scale));
        // Text is rasterised at whole pixel sizes; rounding up could leave it a pixel too wide.
        if (fit < 1.0f) style.pixelSize = std::floor(pixelSize * fit);
        if (style.pixelSize * scale < kSmallestPixelSize) return;
    }
    context.canvas.DrawText(text_, style, box, scale);
}

}  // namespace Engine
