/*
 * Turns a text and its style into a texture, rendering on a miss and answering later requests from
 * a map. Get stamps the entry it finds or adds with the current frame number. EndFrame advances
 * that number and drops entries left unstamped too long, so it runs once per frame.
 */
#include "platform/sdl/text_cache.h"

#include <algorithm>
#include <cmath>

namespace Sdl {
namespace {

constexpr std::uint64_t kKeepFrames = 300;

int WrappedAlign(HorizontalAlign align) {
    switch (align) {
        case HorizontalAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case HorizontalAlign::Centre:
            return TTF_WRAPPED_ALIGN_CENTER;
        case HorizontalAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

const Texture* TextCache::Get(const std::string& text, const TextStyle& style, int wrapWidth) {
    if (text.empty()) {
        return nullptr;
    }
    // Rounded so that nearby sizes share an entry: 23.6 and 24.3 both give 24.
    const int size = std::max(1, static_cast<int>(std::lround(style.pixelSize)));
    const std::uint32_t rgb = (std::uint32_t{style.colour.r} << 16U) |
                              (std::uint32_t{style.colour.g} << 8U) | style.colour.b;
    Key key{text, style.bold, size, wrapWidth, style.horizontal, rgb};
    auto found = texts_.find(key);
    if (found == texts_.end()) {
        TextStyle rounded = style;
        rounded.pixelSize = static_cast<float>(size);
        // A failed render is stored too, as an empty texture, so it is not tried again on each
        // call.
        found =
            texts_.emplace(std::move(key), Entry{Render(text, rounded, wrapWidth), frame_}).first;
    }
    found->second.lastFrame = frame_;
    return found->second.texture.Valid() ? &found->second.texture : nullptr;
}

Texture TextCache::Render(const std::string& text, const TextStyle& style, int wrapWidth) {
    TTF_Font* font = fonts_.Get(style.bold, static_cast<int>(style.pixelSize));
    if (font == nullptr) {
        return {};
    }
    // Alignment is state of the font, not an argument of the render call.
    TTF_SetFontWrappedAlign(font, WrappedAlign(style.horizontal));
    const SurfaceHandle surface(TTF_RenderUTF8_Blended_Wrapped(
        font, text.c_str(), SDL_Color{style.colour.r, style.colour.g, style.colour.b, 255},
        static_cast<Uint32>(wrapWidth)));
    if (!surface) {
        return {};
    }
    Texture texture(renderer_, *surface);
    // A text drawn larger or smaller than it was rendered (a label popping in) is filtered, so
    // its strokes keep an even weight.
    if (texture.Valid()) {
        SDL_SetTextureScaleMode(texture.Get(), SDL_ScaleModeLinear);
    }
    return texture;
}

void TextCache::EndFrame() {
    ++frame_;
    // A text last asked for in frame 10 goes when the counter reaches 311, as 301 exceeds 300;
    // pointers Get returned for it then dangle.
    std::erase_if(
        texts_, [this](const auto& text) { return frame_ - text.second.lastFrame > kKeepFrames; });
}

}  // namespace Sdl
