/*
 * Draws the scene a second time, with a software renderer into a memory surface, and reads the
 * pixels back. CaptureScreen does the drawing at full screen size, then Cut trims the result and
 * makes it opaque.
 */
#include "puzzle/level_definition/screen_capture.h"

#include <algorithm>
#include <cstddef>

#include "platform/engine/log.h"
#include "platform/engine/view/scene_drawer.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/handles.h"

namespace {

Sdl::Frame Cut(const Sdl::Frame& frame, int width, int height) {
    Sdl::Frame cut;
    // Asking for 740 by 1300 on a 720 by 1280 screen gives 720 by 1280, so At is never called
    // outside the frame.
    cut.width = std::min(width, frame.width);
    cut.height = std::min(height, frame.height);
    cut.pixels.reserve(static_cast<std::size_t>(cut.width) * static_cast<std::size_t>(cut.height));
    for (int y = 0; y < cut.height; ++y) {
        for (int x = 0; x < cut.width; ++x) {
            Sdl::Colour pixel = frame.At(x, y);
            pixel.a = 255;  // the picture has no alpha channel
            cut.pixels.push_back(pixel);
        }
    }
    return cut;
}

}  // namespace

Sdl::Frame CaptureScreen(Engine::World& world, int width, int height) {
    const Engine::Screen& screen = world.GetScreen();
    const Sdl::SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(
        0, screen.Width(), screen.Height(), 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        Engine::Log().warn("no surface to capture the screen: {}", SDL_GetError());
        return {};
    }
    // Declared after the surface so that it is destroyed first, as it draws into that surface.
    const Sdl::RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
        Engine::Log().warn("no renderer to capture the screen: {}", SDL_GetError());
        return {};
    }
    Sdl::Canvas canvas(*renderer, {});
    world.Service<Engine::SceneDrawer>().Draw(canvas);
    return Cut(canvas.ReadFrame(), width, height);
}
