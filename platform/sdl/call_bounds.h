#pragma once
// Where the noted drawing calls change pixels, as the software renderer draws them.
#include <SDL2/SDL.h>

#include <optional>
#include <span>

#include "platform/sdl/draw_list.h"

namespace Sdl {

// A quad of one colour whose corners lie on an upright rectangle, with texture coordinates
// (if any) spanning the whole texture the right way round: the shape of most interface
// graphics and texts. None for anything else.
[[nodiscard]] std::optional<SDL_FRect> UprightRectangle(std::span<const Vertex> vertices,
                                                        std::span<const int> indices,
                                                        bool textured);

// The whole pixels the renderer fills or copies for an upright rectangle: it cuts the
// fractions off. None when the rectangle is less than a pixel across.
[[nodiscard]] std::optional<SDL_Rect> RectanglePixels(const SDL_FRect& rectangle);

// The pixels a call may change, with a pixel to spare for rounding; none for a clip.
[[nodiscard]] SDL_Rect CommandBounds(const DrawList& list, const DrawCommand& command,
                                     const SDL_Rect& window);

// The pixels a clip lets through: every pixel it touches.
[[nodiscard]] SDL_Rect ClipPixels(const Rect& clip);

// Whether the rectangles share a pixel.
[[nodiscard]] bool Overlap(const SDL_Rect& a, const SDL_Rect& b);
// Whether the outer rectangle holds every pixel of the inner one.
[[nodiscard]] bool Contains(const SDL_Rect& outer, const SDL_Rect& inner);
// The pixels both share; empty when none.
[[nodiscard]] SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b);

}  // namespace Sdl
