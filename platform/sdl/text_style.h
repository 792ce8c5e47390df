#pragma once
// How a text is drawn: font, size, colour and where it sits in its box.
#include "platform/sdl/colour.h"

namespace Sdl {

enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float pixelSize = 24.0f;  // roughly the height of a line
    bool bold = false;
    Colour colour = kWhite;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    // Breaks lines to the width of the box; otherwise one line that may overflow it.
    bool wrap = false;
};

}  // namespace Sdl
