#pragma once
// Rendered texts by content, so an unchanged label is rasterised once. Texts are rendered in
// white and tinted when drawn, so a colour change costs nothing; a text not drawn for a few
// seconds of frames is dropped at the end of a frame.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/sdl/fonts.h"
#include "platform/sdl/text_style.h"
#include "platform/sdl/texture.h"

namespace Sdl {

class TextCache {
public:
    TextCache(SDL_Renderer& renderer, FontFiles files)
        : renderer_(renderer), fonts_(std::move(files)) {}

    // wrapWidth 0 breaks lines only at line feeds. Null for an empty text or a missing font.
    [[nodiscard]] const Texture* Get(const std::string& text, const TextStyle& style,
                                     int wrapWidth);
    void EndFrame();

    [[nodiscard]] std::size_t Size() const { return texts_.size(); }

private:
    // Texts are drawn in their own colour: tinting a texture takes the software renderer's
    // slow path, so the colour (without its alpha) is part of the key.
    using Key = std::tuple<std::string, bool, int, int, HorizontalAlign, std::uint32_t>;
    struct Entry {
        Texture texture;
        std::uint64_t lastFrame = 0;
    };

    [[nodiscard]] Texture Render(const std::string& text, const TextStyle& style, int wrapWidth);

    SDL_Renderer& renderer_;
    Fonts fonts_;
    std::map<Key, Entry> texts_;
    std::uint64_t frame_ = 0;
};

}  // namespace Sdl
