/*
 * Uploads a surface to the renderer and records its size and a program-wide number, all left at
 * zero when the upload fails.
 */
#include "platform/sdl/texture.h"

#include <atomic>

#include "platform/log/log.h"

namespace Sdl {
namespace {

std::atomic<std::uint64_t> lastId{0};

}  // namespace

Texture::Texture(SDL_Renderer& renderer, SDL_Surface& surface)
    : handle_(SDL_CreateTextureFromSurface(&renderer, &surface)) {
    if (!handle_) {
        Engine::Log().warn("Could not upload an image of {}x{}: {}", surface.w, surface.h,
                           SDL_GetError());
        return;
    }
    // Incremented before use, so the first texture gets 1 and 0 stays for empty ones.
    id_ = ++lastId;
    width_ = surface.w;
    height_ = surface.h;
    SDL_SetTextureBlendMode(handle_.get(), SDL_BLENDMODE_BLEND);
}

}  // namespace Sdl
