#pragma once
// An image uploaded to the renderer, with its size in pixels.
#include <cstdint>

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
    // Never the same for two textures made by one program, even when one takes the memory of
    // another that is gone; 0 for an empty texture.
    [[nodiscard]] std::uint64_t Id() const { return id_; }

private:
    TextureHandle handle_;
    std::uint64_t id_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace Sdl
