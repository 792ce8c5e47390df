/*
 * Turns raw SDL, SDL_ttf and SDL_mixer pointers into move-only unique_ptr types whose release
 * function is fixed at compile time.
 */
#pragma once
// Owning handles of SDL objects: each destroys its object with the matching SDL call.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_ttf.h>

#include <memory>

namespace Sdl {

// The function is a template argument, not a stored pointer, so the deleter has no state and a
// handle can be default-constructed; unique_ptr skips the call for null.
template <class T, void (*Destroy)(T*)>
struct Destroyer {
    void operator()(T* object) const { Destroy(object); }
};

using WindowHandle = std::unique_ptr<SDL_Window, Destroyer<SDL_Window, SDL_DestroyWindow>>;
using RendererHandle = std::unique_ptr<SDL_Renderer, Destroyer<SDL_Renderer, SDL_DestroyRenderer>>;
using TextureHandle = std::unique_ptr<SDL_Texture, Destroyer<SDL_Texture, SDL_DestroyTexture>>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, Destroyer<SDL_Surface, SDL_FreeSurface>>;
using FontHandle = std::unique_ptr<TTF_Font, Destroyer<TTF_Font, TTF_CloseFont>>;
using ChunkHandle = std::unique_ptr<Mix_Chunk, Destroyer<Mix_Chunk, Mix_FreeChunk>>;
using MusicHandle = std::unique_ptr<Mix_Music, Destroyer<Mix_Music, Mix_FreeMusic>>;

}  // namespace Sdl
