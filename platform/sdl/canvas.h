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
#include "platform/sdl/draw_list.h"
#include "platform/sdl/frame.h"
#include "platform/sdl/image_cache.h"
#include "platform/sdl/scaled_copies.h"
#include "platform/sdl/text_cache.h"

namespace Sdl {

class Canvas {
public:
    Canvas(SDL_Renderer& renderer, FontFiles fonts);

    // Between the two the drawing calls are noted, not drawn. FinishFrame then draws only what
    // differs from the last frame, over a kept picture of the calls before the first difference
    // that were already the same in the frame before (software renderer); any other renderer
    // draws the whole frame. False when the frame draws exactly as the last one: the picture
    // was left as it was.
    void BeginFrame();
    bool FinishFrame();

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
    // A scale other than 1 lays the text out as in a box 1/scale as large and draws that
    // scaled, so a growing or shrinking label keeps its lines and stays in its box.
    void DrawText(const std::string& text, const TextStyle& style, Rect box, float scale = 1.0f);

    // Drawing outside the rectangle is dropped until the clip is cleared with nullopt.
    void SetClip(std::optional<Rect> clip);

    // What was drawn since the last present: read it before Window::Present.
    [[nodiscard]] Frame ReadFrame() const;
    [[nodiscard]] Geometry::Vector2 Size() const;
    // Lets go of texts that are no longer drawn; call once per presented frame.
    void EndFrame() {
        texts_.EndFrame();
        scaled_.EndFrame();
    }
    [[nodiscard]] std::size_t CachedTexts() const { return texts_.Size(); }
    // Images held scaled to the size they are drawn at (software renderer).
    [[nodiscard]] std::size_t ScaledImages() const { return scaled_.Size(); }
    // Frames drawn by moving the last picture's pixels (see DrawShifted).
    [[nodiscard]] std::size_t MovedFrames() const { return movedFrames_; }

private:
    // Draws what was noted unless a frame is being noted.
    void Flush();
    void Run(const DrawList& list, std::size_t from, std::size_t to);
    // Draws the frame noted since BeginFrame; false when it draws as the last one did.
    bool Redraw();
    // Where this frame may draw other pixels than the last one did, grown so that each call
    // from the kept picture on lies wholly inside it or outside it (their bounds are left in
    // bounds_); none when the window may not show the last frame.
    [[nodiscard]] std::optional<SDL_Rect> ChangedRegion(std::size_t difference, int width,
                                                        int height);
    // Draws a frame whose calls past the kept picture are the last frame's moved by whole
    // pixels under one clip over one colour by moving the window's pixels, and draws again
    // only where that leaves them wrong; false (nothing drawn) when the frame is not one.
    bool DrawShifted(std::size_t difference, int width, int height);
    // Draws the first calls of the frame into the kept picture.
    void KeepPicture(std::size_t calls);
    void ClearNow(Colour colour);
    void FillTrianglesNow(std::span<const Vertex> corners, Colour colour);
    void DrawGeometryNow(std::span<const Vertex> vertices, std::span<const int> indices,
                         const Texture* texture);
    void SetClipNow(std::optional<Rect> clip);
    [[nodiscard]] const Texture* Text(const std::string& text, const TextStyle& style,
                                      float boxWidth);
    // One call per triangle, which the software renderer always maps as given.
    void DrawTexturedTrianglesOneByOne(std::span<const SDL_Vertex> vertices,
                                       std::span<const int> indices, const Texture& texture);
    // Draws an upright one-colour quad as a rectangle fill or copy; false when it is not one.
    bool DrawUprightRectangle(std::span<const Vertex> vertices, std::span<const int> indices,
                              const Texture* texture);
    // The texture scaled to the destination once, when copying that draws the same pixels as
    // a scaled copy (software renderer); null to copy it scaled.
    [[nodiscard]] SDL_Texture* ScaledCopy(const Texture& texture, const SDL_FRect& destination,
                                          Colour tint);
    // Fills one-colour triangles row by row; false when the vertices differ in colour.
    bool FillFlatTriangles(std::span<const Vertex> vertices, std::span<const int> indices);
    void FillRects(std::span<const SDL_FRect> rects, SDL_Color colour);

    SDL_Renderer& renderer_;
    bool software_;  // the software renderer rasterises rows much faster than triangles
    ImageCache images_;
    TextCache texts_;
    ScaledCopies scaled_;
    std::vector<SDL_FRect> rows_;  // kept between calls so filling allocates nothing
    DrawList noted_;               // this frame's calls (or the one call outside a frame)
    DrawList last_;                // the last frame's
    bool noting_ = false;
    std::optional<Rect> clip_;
    // The picture after the first keptCalls_ calls, which every frame since began with.
    TextureHandle kept_;
    std::size_t keptCalls_ = 0;
    std::optional<Rect> keptClip_;
    int pictureWidth_ = 0;
    int pictureHeight_ = 0;
    std::size_t lastDifference_ = 0;
    // The window shows the last frame noted: nothing was drawn outside a frame since.
    bool pictureIsLast_ = false;
    std::vector<SDL_Rect> bounds_;  // of the calls from the kept picture on
    std::size_t movedFrames_ = 0;
};

}  // namespace Sdl
