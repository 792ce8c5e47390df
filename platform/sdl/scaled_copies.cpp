/*
 * Hands out copies of textures already scaled, held by texture id and size. Get notes each request
 * and makes the copy once the same one was made in the frame before or earlier in this frame;
 * until then it returns null. EndFrame has to be called once a frame, as both that test and the
 * dropping of old copies count by it.
 */
#include "platform/sdl/scaled_copies.h"

#include <algorithm>

namespace Sdl {
namespace {

constexpr std::uint64_t kKeepFrames = 300;

}  // namespace

SDL_Texture* ScaledCopies::Get(const Texture& texture, int width, int height) {
    if (!texture.Valid() || width <= 0 || height <= 0) return nullptr;
    const auto [at, added] = copies_.try_emplace(Key{texture.Id(), width, height});
    Entry& entry = at->second;
    // Worked out before lastFrame is overwritten: a size drawn in frames 7 and 8 gets its copy,
    // one drawn in 7 and 9 waits. A new entry holds 0, which would pass in frame 1 but for the
    // test of added.
    const bool lastFrame = !added && entry.lastFrame + 1 >= frame_;
    entry.lastFrame = frame_;
    if (!entry.copy && lastFrame) entry.copy = Copy(texture, width, height);
    return entry.copy.get();
}

TextureHandle ScaledCopies::Copy(const Texture& texture, int width, int height) {
    SDL_Texture* source = texture.Get();
    Uint32 format = 0;
    if (SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    TextureHandle copy{
        SDL_CreateTexture(&renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height)};
    if (!copy) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(&renderer_);
    if (SDL_SetRenderTarget(&renderer_, copy.get()) != 0) return nullptr;
    // Scaled as the renderer scales it when drawing (the source's filtering), every pixel
    // replaced: the blending and tinting happen when the copy is drawn.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(source, &blend);
    SDL_GetTextureColorMod(source, &r, &g, &b);
    SDL_GetTextureAlphaMod(source, &a);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    const SDL_Rect whole{0, 0, width, height};
    const bool copied = SDL_RenderCopy(&renderer_, source, nullptr, &whole) == 0;
    SDL_SetTextureBlendMode(source, blend);
    SDL_SetTextureColorMod(source, r, g, b);
    SDL_SetTextureAlphaMod(source, a);
    SDL_SetRenderTarget(&renderer_, target);
    if (!copied) return nullptr;
    // Only the blend mode is handed on; a tint has to be set by whoever draws the copy.
    SDL_SetTextureBlendMode(copy.get(), blend);
    return copy;
}

// Entries still waiting for a second draw hold no copy and are not counted.
std::size_t ScaledCopies::Size() const {
    return static_cast<std::size_t>(std::ranges::count_if(
        copies_, [](const auto& copy) { return copy.second.copy != nullptr; }));
}

void ScaledCopies::EndFrame() {
    ++frame_;
    // An entry last drawn in frame 10 survives frame 310 and goes when frame_ reaches 311.
    std::erase_if(
        copies_, [this](const auto& copy) { return frame_ - copy.second.lastFrame > kKeepFrames; });
}

}  // namespace Sdl
