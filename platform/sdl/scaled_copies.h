#pragma once
// Images scaled once to the size they are drawn at. The software renderer scales a picture
// pixel by pixel on every copy (and, when filtered, through two temporary surfaces); a copy
// made at the drawn size is then copied unscaled, several times faster, with the very same
// pixels. A size is copied once it is drawn in two frames running, so a picture that grows or
// shrinks every frame (popping in) costs no copy per frame; a copy not drawn for a few seconds
// of frames is dropped.
#include <cstdint>
#include <map>
#include <tuple>

#include "platform/sdl/handles.h"
#include "platform/sdl/texture.h"

namespace Sdl {

class ScaledCopies {
public:
    explicit ScaledCopies(SDL_Renderer& renderer) : renderer_(renderer) {}

    // The texture at width x height pixels, or null when it is to be copied scaled this time.
    // Making a copy draws into it: the render target is given back, its clip is not.
    [[nodiscard]] SDL_Texture* Get(const Texture& texture, int width, int height);
    void EndFrame();

    // Copies held.
    [[nodiscard]] std::size_t Size() const;

private:
    using Key = std::tuple<std::uint64_t, int, int>;  // texture id and size
    struct Entry {
        TextureHandle copy;
        std::uint64_t lastFrame = 0;
    };

    [[nodiscard]] TextureHandle Copy(const Texture& texture, int width, int height);

    SDL_Renderer& renderer_;
    std::map<Key, Entry> copies_;
    std::uint64_t frame_ = 1;
};

}  // namespace Sdl
