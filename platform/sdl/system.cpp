/*
 * Brings up SDL's video and events, then SDL_ttf, then SDL_image, and shuts them down in reverse
 * when the returned object is destroyed.
 */
#include "platform/sdl/system.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include "platform/log/log.h"

namespace Sdl {

std::unique_ptr<System> System::Start(bool headless) {
    if (headless) {
        // Hints go in before SDL_Init, which picks the video driver.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // Otherwise SDL emulates the window surface with an EGL renderer it does not need.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Engine::Log().error("SDL could not start: {}", SDL_GetError());
        return nullptr;
    }
    if (TTF_Init() != 0) {
        Engine::Log().error("SDL_ttf could not start: {}", TTF_GetError());
        // No System exists yet whose destructor would do this.
        SDL_Quit();
        return nullptr;
    }
    // IMG_Init returns the formats it has ready; lacking PNG is not fatal.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        Engine::Log().warn("SDL_image has no PNG support: {}", IMG_GetError());
    }
    return std::unique_ptr<System>(new System(headless));
}

System::~System() {
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

}  // namespace Sdl
