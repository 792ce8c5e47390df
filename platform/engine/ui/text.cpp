/*
 * Draws the text by turning its settings into a canvas style; an empty text or a size of zero or
 * less draws nothing.
 */
#include "platform/engine/ui/text.h"

namespace Engine {

namespace {

// Indexed by twice the anchor fraction, so 0, 0.5 and 1 pick entries 0, 1 and 2; the order here
// must stay left to right, and top to bottom below.
constexpr Sdl::HorizontalAlign kHorizontal[] = {Sdl::HorizontalAlign::Left, Sdl::HorizontalAlign::Centre,
                                                Sdl::HorizontalAlign::Right};
constexpr Sdl::VerticalAlign kVertical[] = {Sdl::VerticalAlign::Top, Sdl::VerticalAlign::Middle,
                                            Sdl::VerticalAlign::Bottom};

}  // namespace

void Text::DrawIn(DrawContext& context, const Rect& window, Color colour) {
    if (text_.empty() || fontSize_ <= 0.0f) return;
    const Vector2 place = AnchorFraction(alignment_);
    const Sdl::TextStyle style{.pixelSize = fontSize_ * PixelsPerUnit(),
                               .bold = bold_,
                               .colour = ToCanvasColour(colour),
                               .horizontal = kHorizontal[static_cast<int>(place.x * 2.0f)],
                               .vertical = kVertical[static_cast<int>(place.y * 2.0f)],
                               .wrap = wrap_};
    context.canvas.DrawText(text_, style, ToCanvasRect(window));
}

}  // namespace Engine
