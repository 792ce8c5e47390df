/*
 * Works out which pixels drawing calls touch, so that a canvas can take faster paths and redraw
 * only part of the window. One half recognises quads that are really upright rectangles and cuts
 * them to whole pixels. The other turns calls and clips into integer rectangles, which the last
 * three functions compare and combine. Bounds of calls err on the large side, and an empty
 * rectangle stands for no pixels.
 */
#include "platform/sdl/call_bounds.h"

#include <algorithm>
#include <cmath>

namespace Sdl {

std::optional<SDL_FRect> UprightRectangle(std::span<const Vertex> vertices,
                                          std::span<const int> indices, bool textured) {
    if (vertices.size() != 4 || (indices.size() != 6 && !indices.empty())) return std::nullopt;
    float left = vertices[0].position.x;
    float right = left;
    float top = vertices[0].position.y;
    float bottom = top;
    for (const Vertex& v : vertices) {
        if (!(v.colour == vertices[0].colour)) return std::nullopt;
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
        top = std::min(top, v.position.y);
        bottom = std::max(bottom, v.position.y);
    }
    if (right - left <= 0.0f || bottom - top <= 0.0f) return std::nullopt;
    int cornersSeen = 0;
    for (const Vertex& v : vertices) {
        // Exact comparison is meant: left, right, top and bottom were copied from these same
        // coordinates, so a true corner matches to the bit, and a slightly turned quad is turned
        // down.
        const bool atLeft = v.position.x == left;
        const bool atTop = v.position.y == top;
        if ((!atLeft && v.position.x != right) || (!atTop && v.position.y != bottom))
            return std::nullopt;
        if (textured && (v.uv.x != (atLeft ? 0.0f : 1.0f) || v.uv.y != (atTop ? 0.0f : 1.0f)))
            return std::nullopt;
        // One bit per corner: top left 1, top right 2, bottom left 4, bottom right 8. Only four
        // different corners add up to 15; a repeated corner leaves a bit unset.
        cornersSeen |= 1 << ((atLeft ? 0 : 1) + (atTop ? 0 : 2));
    }
    if (cornersSeen != 0b1111) return std::nullopt;
    // Two triangles over four distinct corners: each must use three different corners.
    for (std::size_t t = 0; t < indices.size(); t += 3)
        if (indices[t] == indices[t + 1] || indices[t] == indices[t + 2] ||
            indices[t + 1] == indices[t + 2])
            return std::nullopt;
    return SDL_FRect{left, top, right - left, bottom - top};
}

std::optional<SDL_Rect> RectanglePixels(const SDL_FRect& rectangle) {
    // Position and size are cut separately: x 10.6 with width 5.8 gives pixels 10 to 14, although
    // the rectangle reaches 16.4.
    const SDL_Rect pixels{static_cast<int>(rectangle.x), static_cast<int>(rectangle.y),
                          static_cast<int>(rectangle.w), static_cast<int>(rectangle.h)};
    if (pixels.w < 1 || pixels.h < 1) return std::nullopt;
    return pixels;
}

SDL_Rect CommandBounds(const DrawList& list, const DrawCommand& command, const SDL_Rect& window) {
    // SDL_RenderClear ignores the clip, so a clear reaches the whole window.
    if (command.kind == DrawKind::Clear) return window;
    const auto vertices = list.Vertices(command);
    if (command.kind == DrawKind::Clip || vertices.empty()) return {0, 0, 0, 0};
    float left = vertices[0].position.x;
    float right = left;
    float top = vertices[0].position.y;
    float bottom = top;
    for (const Vertex& v : vertices) {
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
        top = std::min(top, v.position.y);
        bottom = std::max(bottom, v.position.y);
    }
    // Far outside the window (or not a number): the whole window.
    const float limit = 1e6f;
    // Written as a negation because comparisons with NaN are false, so a NaN bound also returns
    // here, before the casts to int, which need values in range.
    if (!(left > -limit && right < limit && top > -limit && bottom < limit)) return window;
    // For left 10.4 and right 20.2 this gives x 9 and width 21 - 10 + 3 = 14, so pixels 9 to 22
    // around the covered 10 to 20.
    const SDL_Rect rect{static_cast<int>(std::floor(left)) - 1,
                        static_cast<int>(std::floor(top)) - 1,
                        static_cast<int>(std::ceil(right) - std::floor(left)) + 3,
                        static_cast<int>(std::ceil(bottom) - std::floor(top)) + 3};
    SDL_Rect inside{0, 0, 0, 0};
    // Without an overlap SDL_IntersectRect can leave a negative size in its result, so an empty
    // rectangle is returned instead.
    return SDL_IntersectRect(&rect, &window, &inside) == SDL_TRUE ? inside : SDL_Rect{0, 0, 0, 0};
}

SDL_Rect ClipPixels(const Rect& clip) {
    return {static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)),
            static_cast<int>(std::ceil(clip.width)), static_cast<int>(std::ceil(clip.height))};
}

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    // Right and bottom ends are exclusive: a rectangle ending at x 10 does not overlap one
    // starting there, and an empty one overlaps nothing.
    return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w &&
           a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    // Shared edges count as inside, so a rectangle contains itself.
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{0, 0, 0, 0};
    return SDL_IntersectRect(&a, &b, &both) == SDL_TRUE ? both : SDL_Rect{0, 0, 0, 0};
}

}  // namespace Sdl
