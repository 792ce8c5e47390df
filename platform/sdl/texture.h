#pragma once
// An image uploaded to the renderer, with its size in pixels.
#include "platform/sdl/handles.h"

namespace Sdl {

class Texture {
public:
    // Uploads the surface; an empty texture (and a warning) when the renderer refuses it.
    Texture(SDL_Renderer& renderer, SDL_Surface& surface);
    Texture() = default;

    [[nodiscard]] bool Valid() const { return handle_ != nullptr; }
    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    [[nodiscard]] SDL_Texture* Get() const { return handle_.get(); }

private:
    TextureHandle handle_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace Sdl
