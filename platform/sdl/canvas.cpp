#include "platform/sdl/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "platform/log/log.h"
#include "platform/sdl/call_bounds.h"

namespace Sdl {
namespace {

// Adds the pixel rows a triangle covers: the pixels whose centres lie inside it, half-open on
// the right and at the bottom so that triangles sharing an edge never fill a pixel twice. Rows
// that span the same pixels as the one above (upright edges) join it in one rectangle.
void AddTriangleRows(Geometry::Vector2 a, Geometry::Vector2 b, Geometry::Vector2 c, float height,
                     std::vector<SDL_FRect>& rows) {
    const std::size_t own = rows.size();
    const float top = std::max(0.0f, std::ceil(std::min({a.y, b.y, c.y}) - 0.5f));
    const float bottom =
        std::min(height - 1.0f, std::ceil(std::max({a.y, b.y, c.y}) - 0.5f) - 1.0f);
    const std::array<std::pair<Geometry::Vector2, Geometry::Vector2>, 3> edges{
        {{a, b}, {b, c}, {c, a}}};
    for (float row = top; row <= bottom; row += 1.0f) {
        const float centre = row + 0.5f;
        float left = std::numeric_limits<float>::max();
        float right = std::numeric_limits<float>::lowest();
        for (auto [from, to] : edges) {
            if ((centre < from.y) == (centre < to.y)) continue;
            // Taken from its upper end, an edge meets a row at the same x for both triangles
            // that share it, so the row's pixels on it go to exactly one of them.
            if (to.y < from.y) std::swap(from, to);
            const float x = from.x + (centre - from.y) * (to.x - from.x) / (to.y - from.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        const float first = std::ceil(left - 0.5f);
        const float end = std::ceil(right - 0.5f);
        if (end <= first) continue;
        SDL_FRect* above = rows.size() > own ? &rows.back() : nullptr;
        if (above != nullptr && above->x == first && above->w == end - first &&
            above->y + above->h == row) {
            above->h += 1.0f;
        } else {
            rows.push_back({first, row, end - first, 1.0f});
        }
    }
}

bool IsSoftware(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    // A renderer that cannot be queried counts as not software, so its triangles go to
    // SDL_RenderGeometry.
    return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Color ToSdl(Colour c) {
    return {c.r, c.g, c.b, c.a};
}

SDL_Vertex ToSdl(const Vertex& v) {
    return {{v.position.x, v.position.y}, ToSdl(v.colour), {v.uv.x, v.uv.y}};
}

// How much of the free space of a box goes before the text.
float Before(HorizontalAlign align) {
    switch (align) {
        case HorizontalAlign::Left:
            return 0.0f;
        case HorizontalAlign::Centre:
            return 0.5f;
        case HorizontalAlign::Right:
            return 1.0f;
    }
    // Reached only by a value outside the enumerators, which is then placed as Left.
    return 0.0f;
}

float Before(VerticalAlign align) {
    switch (align) {
        case VerticalAlign::Top:
            return 0.0f;
        case VerticalAlign::Middle:
            return 0.5f;
        case VerticalAlign::Bottom:
            return 1.0f;
    }
    return 0.0f;
}

}  // namespace

Canvas::Canvas(SDL_Renderer& renderer, FontFiles fonts)
    : renderer_(renderer),
      software_(IsSoftware(renderer)),
      images_(renderer),
      texts_(renderer, std::move(fonts)),
      scaled_(renderer) {
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
}

void Canvas::BeginFrame() {
    noted_.Clear();
    noting_ = true;
}

bool Canvas::FinishFrame() {
    noting_ = false;
    const bool changed = Redraw();
    std::swap(noted_, last_);
    noted_.Clear();
    return changed;
}

void Canvas::Flush() {
    if (noting_) return;
    pictureIsLast_ = false;
    Run(noted_, 0, noted_.Size());
    noted_.Clear();
}

void Canvas::Run(const DrawList& list, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        const DrawCommand& command = list[i];
        switch (command.kind) {
            case DrawKind::Clear:
                ClearNow(command.colour);
                break;
            case DrawKind::Triangles:
                FillTrianglesNow(list.Vertices(command), command.colour);
                break;
            case DrawKind::Geometry:
                DrawGeometryNow(list.Vertices(command), list.Indices(command), command.texture);
                break;
            case DrawKind::Clip:
                SetClipNow(command.clip);
                break;
        }
    }
}

bool Canvas::Redraw() {
    const std::size_t calls = noted_.Size();
    if (!software_) {
        Run(noted_, 0, calls);
        return true;
    }
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    const bool resized = width != pictureWidth_ || height != pictureHeight_;
    if (resized) {
        kept_.reset();
        pictureWidth_ = width;
        pictureHeight_ = height;
    }
    const std::size_t difference = resized ? 0 : noted_.FirstDifference(last_);
    if (!resized && difference == calls && calls == last_.Size()) return false;
    if (keptCalls_ > difference) kept_.reset();
    // Calls that stayed the same two frames running are likely to stay so: keep their picture.
    const bool settled = difference > 0 && difference == lastDifference_;
    if (settled && (!kept_ || difference > keptCalls_)) KeepPicture(difference);
    lastDifference_ = difference;
    SetClipNow(std::nullopt);
    if (DrawShifted(difference, width, height)) {
        pictureIsLast_ = true;
        return true;
    }
    if (!kept_) {
        Run(noted_, 0, calls);
        pictureIsLast_ = true;
        return true;
    }
    SDL_SetTextureBlendMode(kept_.get(), SDL_BLENDMODE_NONE);
    if (const auto region = ChangedRegion(difference, width, height)) {
        // Only the region where something changed is put back and drawn again: the rest of
        // the window still shows the last frame, which drew the same there.
        if (region->w > 0 && region->h > 0)
            SDL_RenderCopy(&renderer_, kept_.get(), &*region, &*region);
        SetClipNow(keptClip_);
        for (std::size_t i = keptCalls_; i < calls; ++i)
            if (noted_[i].kind == DrawKind::Clip || Overlap(bounds_[i - keptCalls_], *region))
                Run(noted_, i, i + 1);
        pictureIsLast_ = true;
        return true;
    }
    SDL_RenderCopy(&renderer_, kept_.get(), nullptr, nullptr);
    SetClipNow(keptClip_);
    Run(noted_, keptCalls_, calls);
    pictureIsLast_ = true;
    return true;
}

std::optional<SDL_Rect> Canvas::ChangedRegion(std::size_t difference, int width, int height) {
    if (!pictureIsLast_) return std::nullopt;
    const SDL_Rect window{0, 0, width, height};
    auto bounds = [&](const DrawList& list, std::size_t i) {
        return CommandBounds(list, list[i], window);
    };
    // What the calls that differ cover, in this frame and in the last.
    SDL_Rect region{0, 0, 0, 0};
    auto add = [&](const SDL_Rect& rect) {
        if (rect.w <= 0 || rect.h <= 0) return;
        if (region.w <= 0 || region.h <= 0) {
            region = rect;
        } else {
            SDL_UnionRect(&region, &rect, &region);
        }
    };
    // The calls at the end that both frames make alike, under the same clip, draw the same
    // wherever they do not reach into the region.
    std::size_t same = noted_.SameEnd(last_, difference);
    if (same > 0 && noted_.ClipAt(noted_.Size() - same) != last_.ClipAt(last_.Size() - same))
        same = 0;
    for (std::size_t i = difference; i + same < last_.Size(); ++i) add(bounds(last_, i));
    bounds_.clear();
    for (std::size_t i = keptCalls_; i < noted_.Size(); ++i) bounds_.push_back(bounds(noted_, i));
    for (std::size_t i = difference; i + same < noted_.Size(); ++i) add(bounds_[i - keptCalls_]);
    // A call drawn again over the region must lie wholly inside it, or it would blend twice
    // where it reaches out: the region grows until every call is inside or outside it.
    for (bool grown = true; grown;) {
        grown = false;
        for (const SDL_Rect& rect : bounds_) {
            if (!Overlap(rect, region)) continue;
            SDL_Rect joined{};
            SDL_UnionRect(&region, &rect, &joined);
            if (joined.x != region.x || joined.y != region.y || joined.w != region.w ||
                joined.h != region.h) {
                region = joined;
                grown = true;
            }
        }
    }
    return region;
}

void Canvas::KeepPicture(std::size_t calls) {
    if (!kept_) {
        const Uint32 format = SDL_GetWindowPixelFormat(SDL_RenderGetWindow(&renderer_));
        kept_.reset(SDL_CreateTexture(&renderer_, format, SDL_TEXTUREACCESS_TARGET, pictureWidth_,
                                      pictureHeight_));
    }
    if (!kept_ || SDL_SetRenderTarget(&renderer_, kept_.get()) != 0) {
        kept_.reset();
        return;
    }
    SetClipNow(std::nullopt);
    Run(noted_, 0, calls);
    keptClip_ = clip_;
    keptCalls_ = calls;
    SDL_SetRenderTarget(&renderer_, nullptr);
}

void Canvas::Clear(Colour colour) {
    noted_.AddClear(colour);
    Flush();
}

void Canvas::ClearNow(Colour colour) {
    SDL_SetRenderDrawColor(&renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderClear(&renderer_);
}

void Canvas::FillTriangles(std::span<const Geometry::Vector2> corners, Colour colour) {
    noted_.AddTriangles(corners, colour);
    Flush();
}

void Canvas::FillTrianglesNow(std::span<const Vertex> corners, Colour colour) {
    const std::size_t whole = corners.size() - corners.size() % 3;
    if (whole == 0) {
        return;
    }
    if (software_) {
        rows_.clear();
        const float height = Size().y;
        for (std::size_t i = 0; i < whole; i += 3)
            AddTriangleRows(corners[i].position, corners[i + 1].position, corners[i + 2].position,
                            height, rows_);
        if (!rows_.empty()) FillRects(rows_, ToSdl(colour));
        return;
    }
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(whole);
    for (const Vertex& corner : corners.first(whole)) {
        vertices.push_back({{corner.position.x, corner.position.y}, ToSdl(colour), {0.0f, 0.0f}});
    }
    SDL_RenderGeometry(&renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       nullptr, 0);
}

void Canvas::FillConvexPolygon(std::span<const Geometry::Vector2> outline, Colour colour) {
    // Also keeps the unsigned size - 2 below from wrapping round to a huge reservation.
    if (outline.size() < 3) {
        return;
    }
    std::vector<Vertex> vertices;
    vertices.reserve(outline.size());
    for (const Geometry::Vector2 point : outline) {
        vertices.push_back({point, colour, {}});
    }
    std::vector<int> indices;
    indices.reserve((outline.size() - 2) * 3);
    // Five points give the triangles 0 1 2, 0 2 3 and 0 3 4: nine indices, matching the (5 - 2) *
    // 3 reserved.
    for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    // Going through DrawGeometry lets an outline that is an upright rectangle become a plain
    // rectangle fill.
    DrawGeometry(vertices, indices, nullptr);
}

void Canvas::FillRects(std::span<const SDL_FRect> rects, SDL_Color colour) {
    // Opaque fills need no blending, which is the slow part of a software fill.
    SDL_SetRenderDrawBlendMode(&renderer_,
                               colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer_, colour.r, colour.g, colour.b, colour.a);
    if (SDL_RenderFillRectsF(&renderer_, rects.data(), static_cast<int>(rects.size())) != 0)
        Engine::Log().warn("Could not fill rectangles: {}", SDL_GetError());
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
}

bool Canvas::FillFlatTriangles(std::span<const Vertex> vertices, std::span<const int> indices) {
    for (const Vertex& v : vertices)
        if (!(v.colour == vertices[0].colour)) return false;
    const std::size_t count = indices.empty() ? vertices.size() : indices.size();
    auto corner = [&](std::size_t i) {
        const std::size_t index = indices.empty() ? i : static_cast<std::size_t>(indices[i]);
        return index < vertices.size() ? vertices[index].position : Geometry::Vector2{};
    };
    rows_.clear();
    const float height = Size().y;
    for (std::size_t i = 0; i + 2 < count; i += 3)
        AddTriangleRows(corner(i), corner(i + 1), corner(i + 2), height, rows_);
    if (!rows_.empty()) FillRects(rows_, ToSdl(vertices[0].colour));
    return true;
}

bool Canvas::DrawUprightRectangle(std::span<const Vertex> vertices, std::span<const int> indices,
                                  const Texture* texture) {
    // The software renderer fills and copies rectangles many times faster than triangles.
    const auto rectangle = UprightRectangle(vertices, indices, texture != nullptr);
    if (!rectangle) return false;
    const SDL_Color colour = ToSdl(vertices[0].colour);
    if (texture == nullptr) {
        FillRects({&*rectangle, 1}, colour);
        return true;
    }
    SDL_Texture* handle = texture->Get();
    if (SDL_Texture* copy = ScaledCopy(*texture, *rectangle, vertices[0].colour)) {
        SDL_SetTextureColorMod(copy, colour.r, colour.g, colour.b);
        SDL_SetTextureAlphaMod(copy, colour.a);
        const SDL_FRect unscaled{rectangle->x, rectangle->y,
                                 static_cast<float>(static_cast<int>(rectangle->w)),
                                 static_cast<float>(static_cast<int>(rectangle->h))};
        return SDL_RenderCopyF(&renderer_, copy, nullptr, &unscaled) == 0;
    }
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(handle, &r, &g, &b);
    SDL_GetTextureAlphaMod(handle, &a);
    SDL_SetTextureColorMod(handle, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(handle, colour.a);
    const bool drawn = SDL_RenderCopyF(&renderer_, handle, nullptr, &*rectangle) == 0;
    SDL_SetTextureColorMod(handle, r, g, b);
    SDL_SetTextureAlphaMod(handle, a);
    return drawn;
}

SDL_Texture* Canvas::ScaledCopy(const Texture& texture, const SDL_FRect& destination, Colour tint) {
    if (!software_) return nullptr;
    // Whole pixels, as the software renderer takes them.
    const SDL_Rect pixels{static_cast<int>(destination.x), static_cast<int>(destination.y),
                          static_cast<int>(destination.w), static_cast<int>(destination.h)};
    if (pixels.w == texture.Width() && pixels.h == texture.Height()) return nullptr;
    // A plain blend of a sharp copy takes the renderer's faster blend, whose rounding differs
    // from that of its scaled blend by a shade: copies go where both blend alike, that is
    // tinted, translucent or filtered copies (or those the renderer scales whole itself).
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(texture.Get(), &mode);
    const bool sameBlend = !(tint == kWhite) || mode != SDL_ScaleModeNearest;
    // The renderer scales a copy that the clip cuts through from the part left inside; one
    // that reaches out of the window it scales whole first, as the copy is.
    const Geometry::Vector2 window = Size();
    const bool inWindow = pixels.x >= 0 && pixels.y >= 0 &&
                          pixels.x + pixels.w <= static_cast<int>(window.x) &&
                          pixels.y + pixels.h <= static_cast<int>(window.y);
    if (inWindow && !sameBlend) return nullptr;
    if (clip_ && inWindow) {
        const SDL_Rect clip = ClipPixels(*clip_);
        if (pixels.x < clip.x || pixels.y < clip.y || pixels.x + pixels.w > clip.x + clip.w ||
            pixels.y + pixels.h > clip.y + clip.h)
            return nullptr;
    }
    SDL_Texture* copy = scaled_.Get(texture, pixels.w, pixels.h);
    // Making a copy drew into it; the target given back has no clip.
    if (copy != nullptr) SetClipNow(clip_);
    return copy;
}

void Canvas::DrawGeometry(std::span<const Vertex> vertices, std::span<const int> indices,
                          const Texture* texture) {
    noted_.AddGeometry(vertices, indices, texture);
    Flush();
}

void Canvas::DrawGeometryNow(std::span<const Vertex> vertices, std::span<const int> indices,
                             const Texture* texture) {
    if (vertices.empty() || DrawUprightRectangle(vertices, indices, texture)) {
        return;
    }
    if (texture == nullptr && software_ && FillFlatTriangles(vertices, indices)) {
        return;
    }
    std::vector<SDL_Vertex> converted;
    converted.reserve(vertices.size());
    for (const Vertex& v : vertices) {
        converted.push_back(ToSdl(v));
    }
    if (texture != nullptr && software_) {
        DrawTexturedTrianglesOneByOne(converted, indices, *texture);
        return;
    }
    if (SDL_RenderGeometry(&renderer_, texture != nullptr ? texture->Get() : nullptr,
                           converted.data(), static_cast<int>(converted.size()),
                           indices.empty() ? nullptr : indices.data(),
                           static_cast<int>(indices.size())) != 0) {
        Engine::Log().warn("Could not draw geometry: {}", SDL_GetError());
    }
}

void Canvas::DrawTexturedTrianglesOneByOne(std::span<const SDL_Vertex> vertices,
                                           std::span<const int> indices, const Texture& texture) {
    // SDL's software renderer takes two triangles in one call that look like halves of a
    // rectangle for a rectangle copy, and fills some of them plain (turned by 45 degrees) or
    // mirrors them; a triangle on its own is always mapped as given.
    const std::size_t count = indices.empty() ? vertices.size() : indices.size();
    std::array<SDL_Vertex, 3> triangle{};
    for (std::size_t first = 0; first + 2 < count; first += 3) {
        bool inside = true;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const std::size_t index = indices.empty()
                                          ? first + corner
                                          : static_cast<std::size_t>(indices[first + corner]);
            inside = inside && index < vertices.size();
            if (inside) triangle[corner] = vertices[index];
        }
        if (!inside) continue;
        if (SDL_RenderGeometry(&renderer_, texture.Get(), triangle.data(), 3, nullptr, 0) != 0) {
            Engine::Log().warn("Could not draw geometry: {}", SDL_GetError());
            return;
        }
    }
}

// Each edge is computed once and shared by two corners, so the exact comparisons in
// UprightRectangle hold and an image with positive size is drawn by a rectangle copy.
void Canvas::DrawImage(const Texture& texture, Rect destination, Colour tint) {
    const float right = destination.x + destination.width;
    const float bottom = destination.y + destination.height;
    DrawImage(
        texture,
        {Geometry::Vector2{destination.x, destination.y}, Geometry::Vector2{right, destination.y},
         Geometry::Vector2{right, bottom}, Geometry::Vector2{destination.x, bottom}},
        tint);
}

void Canvas::DrawImage(const Texture& texture, const std::array<Geometry::Vector2, 4>& corners,
                       Colour tint) {
    const std::array<Vertex, 4> vertices{
        Vertex{corners[0], tint, {0, 0}}, Vertex{corners[1], tint, {1, 0}},
        Vertex{corners[2], tint, {1, 1}}, Vertex{corners[3], tint, {0, 1}}};
    // Splits the quad along the diagonal from top-left to bottom-right; both triangles share
    // corners 0 and 2.
    constexpr std::array<int, 6> kQuad{0, 1, 2, 0, 2, 3};
    DrawGeometry(vertices, kQuad, &texture);
}

const Texture* Canvas::Text(const std::string& text, const TextStyle& style, float boxWidth) {
    // 0 is the width passed for unwrapped text, so a wrapped box narrower than one pixel is raised
    // to 1 to stay distinct from it. MeasureText's default width of 0 therefore wraps at one pixel
    // when the style wraps.
    const int wrapWidth = style.wrap ? std::max(1, static_cast<int>(boxWidth)) : 0;
    return texts_.Get(text, style, wrapWidth);
}

Geometry::Vector2 Canvas::MeasureText(const std::string& text, const TextStyle& style,
                                      float boxWidth) {
    // Uses the same lookup as DrawText, so the two agree on the size only when given the same
    // style and box width. Text without a texture measures as an empty vector.
    const Texture* texture = Text(text, style, boxWidth);
    if (texture == nullptr) {
        return {};
    }
    return {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
}

void Canvas::DrawText(const std::string& text, const TextStyle& style, Rect box, float scale) {
    if (scale <= 0.0f) {
        return;
    }
    const Texture* texture = Text(text, style, box.width / scale);
    if (texture == nullptr) {
        return;
    }
    const float width = static_cast<float>(texture->Width()) * scale;
    const float height = static_cast<float>(texture->Height()) * scale;
    // Whole pixels keep glyphs sharp.
    const float x = std::round(box.x + (box.width - width) * Before(style.horizontal));
    const float y = std::round(box.y + (box.height - height) * Before(style.vertical));
    DrawImage(*texture, Rect{x, y, width, height}, Colour{255, 255, 255, style.colour.a});
}

void Canvas::SetClip(std::optional<Rect> clip) {
    noted_.AddClip(clip);
    Flush();
}

void Canvas::SetClipNow(std::optional<Rect> clip) {
    clip_ = clip;
    if (!clip) {
        SDL_RenderSetClipRect(&renderer_, nullptr);
        return;
    }
    const SDL_Rect pixels = ClipPixels(*clip);
    SDL_RenderSetClipRect(&renderer_, &pixels);
}

Geometry::Vector2 Canvas::Size() const {
    int width = 0;
    int height = 0;
    // Asked anew on each call, so a resized window is followed at once. A height of 0 makes
    // AddTriangleRows produce no rows.
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Frame Canvas::ReadFrame() const {
    Frame frame;
    SDL_GetRendererOutputSize(&renderer_, &frame.width, &frame.height);
    frame.pixels.resize(static_cast<std::size_t>(frame.width) *
                        static_cast<std::size_t>(frame.height));
    if (SDL_RenderReadPixels(&renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(),
                             frame.width * 4) != 0) {
        Engine::Log().warn("Could not read the frame back: {}", SDL_GetError());
        return {};
    }
    return frame;
}

}  // namespace Sdl
