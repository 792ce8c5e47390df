#include "platform/sdl/canvas.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Sdl {
namespace {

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
    : renderer_(renderer), images_(renderer), texts_(renderer, std::move(fonts)) {
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
}

void Canvas::Clear(Colour colour) {
    SDL_SetRenderDrawColor(&renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderClear(&renderer_);
}

void Canvas::FillTriangles(std::span<const Geometry::Vector2> corners, Colour colour) {
    const std::size_t whole = corners.size() - corners.size() % 3;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(whole);
    for (const Geometry::Vector2 corner : corners.first(whole)) {
        vertices.push_back({{corner.x, corner.y}, ToSdl(colour), {0.0f, 0.0f}});
    }
    if (!vertices.empty()) {
        SDL_RenderGeometry(&renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                           nullptr, 0);
    }
}

void Canvas::FillConvexPolygon(std::span<const Geometry::Vector2> outline, Colour colour) {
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
    for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    DrawGeometry(vertices, indices, nullptr);
}

void Canvas::DrawGeometry(std::span<const Vertex> vertices, std::span<const int> indices,
                          const Texture* texture) {
    if (vertices.empty()) {
        return;
    }
    std::vector<SDL_Vertex> converted;
    converted.reserve(vertices.size());
    for (const Vertex& v : vertices) {
        converted.push_back(ToSdl(v));
    }
    if (SDL_RenderGeometry(&renderer_, texture != nullptr ? texture->Get() : nullptr,
                           converted.data(), static_cast<int>(converted.size()),
                           indices.empty() ? nullptr : indices.data(),
                           static_cast<int>(indices.size())) != 0) {
        spdlog::warn("Could not draw geometry: {}", SDL_GetError());
    }
}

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
    constexpr std::array<int, 6> kQuad{0, 1, 2, 0, 2, 3};
    DrawGeometry(vertices, kQuad, &texture);
}

const Texture* Canvas::Text(const std::string& text, const TextStyle& style, float boxWidth) {
    const int wrapWidth = style.wrap ? std::max(1, static_cast<int>(boxWidth)) : 0;
    return texts_.Get(text, style, wrapWidth);
}

Geometry::Vector2 Canvas::MeasureText(const std::string& text, const TextStyle& style,
                                      float boxWidth) {
    const Texture* texture = Text(text, style, boxWidth);
    if (texture == nullptr) {
        return {};
    }
    return {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
}

void Canvas::DrawText(const std::string& text, const TextStyle& style, Rect box) {
    const Texture* texture = Text(text, style, box.width);
    if (texture == nullptr) {
        return;
    }
    const auto width = static_cast<float>(texture->Width());
    const auto height = static_cast<float>(texture->Height());
    // Whole pixels keep glyphs sharp.
    const float x = std::round(box.x + (box.width - width) * Before(style.horizontal));
    const float y = std::round(box.y + (box.height - height) * Before(style.vertical));
    DrawImage(*texture, Rect{x, y, width, height}, style.colour);
}

void Canvas::SetClip(std::optional<Rect> clip) {
    if (!clip) {
        SDL_RenderSetClipRect(&renderer_, nullptr);
        return;
    }
    const SDL_Rect pixels{
        static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(clip->y)),
        static_cast<int>(std::ceil(clip->width)), static_cast<int>(std::ceil(clip->height))};
    SDL_RenderSetClipRect(&renderer_, &pixels);
}

Geometry::Vector2 Canvas::Size() const {
    int width = 0;
    int height = 0;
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
        spdlog::warn("Could not read the frame back: {}", SDL_GetError());
        return {};
    }
    return frame;
}

}  // namespace Sdl
