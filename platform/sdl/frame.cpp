/*
 * Turns a Frame into a PNG and an image file back into a Frame, with an SDL surface in between.
 * Saving wraps the frame's own pixels without copying them; loading refuses oversized images
 * before decoding, converts the rest to RGBA32 and copies the rows out.
 */
#include "platform/sdl/frame.h"

#include <SDL2/SDL_image.h>

#include "platform/log/log.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/image_size.h"

namespace Sdl {

static_assert(sizeof(Colour) == 4, "Frame pixels are handed to SDL as RGBA32");

bool SavePng(const Frame& frame, const std::string& path) {
    // SDL only reads the pixels here, whatever the missing const says.
    const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Colour*>(frame.pixels.data()), frame.width, frame.height, 32, frame.width * 4,
        SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        Engine::Log().warn("Could not write '{}': {}", path, SDL_GetError());
        return false;
    }
    return true;
}

Frame LoadFrame(const std::string& path) {
    if (const auto problem = OversizedImageProblem(path)) {
        Engine::Log().warn("Could not read '{}': {}", path, *problem);
        return {};
    }
    const SurfaceHandle loaded(IMG_Load(path.c_str()));
    const SurfaceHandle rgba(
        loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    // A failed load leaves rgba null as well, so this one check covers both steps.
    if (!rgba) {
        Engine::Log().warn("Could not read '{}': {}", path, IMG_GetError());
        return {};
    }
    Frame frame{rgba->w, rgba->h, std::vector<Colour>(static_cast<std::size_t>(rgba->w * rgba->h))};
    for (int y = 0; y < rgba->h; ++y) {
        // Surface rows may be padded: pitch, the bytes from one row to the next, can exceed w * 4,
        // while the frame's rows are packed. Hence a copy per row.
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        SDL_memcpy(&frame.pixels[static_cast<std::size_t>(y * rgba->w)], row,
                   static_cast<std::size_t>(rgba->w) * sizeof(Colour));
    }
    return frame;
}

}  // namespace Sdl
