#pragma once
// The drawing surface of a window, in pixels with y down from the top-left corner. It knows
// nothing of scenes: the engine turns its objects into these calls every frame. Everything
// drawn is alpha blended (straight alpha); Clear replaces.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/geometry/vector2.h"
#include "platform/sdl/frame.h"
#include "platform/sdl/image_cache.h"
#include "platform/sdl/text_cache.h"

namespace Sdl {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

struct Vertex {
    Geometry::Vector2 position;
    Colour colour = kWhite;
    Geometry::Vector2 uv;  // 0..1 across the texture
};

class Canvas {
public:
    Canvas(SDL_Renderer& renderer, FontFiles fonts);

    void Clear(Colour colour);

    // Every three corners make one triangle.
    void FillTriangles(std::span<const Geometry::Vector2> corners, Colour colour);
    // A fan from the first point: right for convex outlines (triangulate concave ones first).
    void FillConvexPolygon(std::span<const Geometry::Vector2> outline, Colour colour);
    // Indexed triangles, tinted by the vertex colours; texture may be null for flat colour.
    void DrawGeometry(std::span<const Vertex> vertices, std::span<const int> indices,
                      const Texture* texture);

    // Cached by path; a missing file draws the placeholder checker.
    [[nodiscard]] const Texture& Image(const std::string& path) { return images_.Get(path); }
    [[nodiscard]] bool IsPlaceholder(const Texture& texture) const {
        return images_.IsPlaceholder(texture);
    }
    void DrawImage(const Texture& texture, Rect destination, Colour tint = kWhite);
    // Corners top-left, top-right, bottom-right, bottom-left of the image: turned or skewed.
    void DrawImage(const Texture& texture, const std::array<Geometry::Vector2, 4>& corners,
                   Colour tint = kWhite);

    // Size of the text as DrawText would draw it into a box of the given width.
    [[nodiscard]] Geometry::Vector2 MeasureText(const std::string& text, const TextStyle& style,
                                                float boxWidth = 0.0f);
    void DrawText(const std::string& text, const TextStyle& style, Rect box);

    // Drawing outside the rectangle is dropped until the clip is cleared with nullopt.
    void SetClip(std::optional<Rect> clip);

    // What was drawn since the last present: read it before Window::Present.
    [[nodiscard]] Frame ReadFrame() const;
    [[nodiscard]] Geometry::Vector2 Size() const;
    // Lets go of texts that are no longer drawn; call once per presented frame.
    void EndFrame() { texts_.EndFrame(); }
    [[nodiscard]] std::size_t CachedTexts() const { return texts_.Size(); }

private:
    [[nodiscard]] const Texture* Text(const std::string& text, const TextStyle& style,
                                      float boxWidth);
    // One call per triangle, which the software renderer always maps as given.
    void DrawTexturedTrianglesOneByOne(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                                       const Texture& texture);
    // Draws an upright one-colour quad as a rectangle fill or copy; false when it is not one.
    bool DrawUprightRectangle(std::span<const Vertex> vertices, std::span<const int> indices,
                              const Texture* texture);
    // Fills one-colour triangles row by row; false when the vertices differ in colour.
    bool FillFlatTriangles(std::span<const Vertex> vertices, std::span<const int> indices);
    void FillRects(std::span<const SDL_FRect> rects, SDL_Color colour);

    SDL_Renderer& renderer_;
    bool software_;  // the software renderer rasterises rows much faster than triangles
    ImageCache images_;
    TextCache texts_;
    std::vector<SDL_FRect> rows_;  // kept between calls so filling allocates nothing
};

}  // namespace Sdl
