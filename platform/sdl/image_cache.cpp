/*
 * Loads each image path once and keeps the result, good or bad. Get looks among the loaded
 * textures, then among the paths known to fail, and only then checks the declared size, decodes
 * the file and makes a texture. Each way of failing notes the path and ends at the one shared
 * placeholder, so a bad file is not read again on later calls.
 */
#include "platform/sdl/image_cache.h"

#include <SDL2/SDL_image.h>

#include "platform/log/log.h"
#include "platform/sdl/image_size.h"

namespace Sdl {
namespace {

constexpr int kCheckerSquares = 4;
constexpr int kCheckerSquarePixels = 8;

SurfaceHandle Checker() {
    constexpr int kSize = kCheckerSquares * kCheckerSquarePixels;
    SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        return surface;
    }
    const Uint32 magenta = SDL_MapRGBA(surface->format, 255, 0, 255, 255);
    const Uint32 black = SDL_MapRGBA(surface->format, 0, 0, 0, 255);
    for (int row = 0; row < kCheckerSquares; ++row) {
        for (int column = 0; column < kCheckerSquares; ++column) {
            const SDL_Rect square{column * kCheckerSquarePixels, row * kCheckerSquarePixels,
                                  kCheckerSquarePixels, kCheckerSquarePixels};
            // Squares with an even sum of row and column are magenta, so the 32 by 32 picture
            // starts magenta at its top-left corner.
            SDL_FillRect(surface.get(), &square, (row + column) % 2 == 0 ? magenta : black);
        }
    }
    return surface;
}

}  // namespace

const Texture& ImageCache::Get(const std::string& path) {
    if (const auto found = images_.find(path); found != images_.end()) {
        return found->second;
    }
    if (missing_.contains(path)) {
        return Placeholder();
    }
    if (const auto problem = OversizedImageProblem(path)) {
        Engine::Log().warn("Image '{}' is not loaded: {}", path, *problem);
        missing_.insert(path);
        return Placeholder();
    }
    const SurfaceHandle surface(IMG_Load(path.c_str()));
    if (surface) {
        Texture texture(renderer_, *surface);
        if (texture.Valid()) {
            // References to an unordered_map's elements survive later insertions, so the one
            // returned here can be kept.
            return images_.emplace(path, std::move(texture)).first->second;
        }
    } else {
        Engine::Log().warn("Missing image '{}': {}", path, IMG_GetError());
    }
    // Reached when decoding failed and also when the decoded picture made no valid texture.
    missing_.insert(path);
    return Placeholder();
}

// Compares addresses, so a copy or another texture with the same pixels does not count.
bool ImageCache::IsPlaceholder(const Texture& texture) const {
    return placeholder_ && &texture == &*placeholder_;
}

const Texture& ImageCache::Placeholder() {
    if (!placeholder_) {
        if (const SurfaceHandle checker = Checker()) {
            placeholder_.emplace(renderer_, *checker);
        } else {
            // Without a checker an empty texture stands in, so Get still has something to refer
            // to.
            placeholder_.emplace();
        }
    }
    return *placeholder_;
}

}  // namespace Sdl
