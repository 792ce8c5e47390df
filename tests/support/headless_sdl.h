#pragma once
// SDL started without a display or a sound device, as the tests that draw need it.
#include <cstdlib>
#include <memory>

#include "platform/sdl/system.h"
#include "platform/sdl/window.h"

namespace TestSupport {

inline std::unique_ptr<Sdl::System> StartHeadlessSdl() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return Sdl::System::Start(true);
}

// A window of that size drawn offscreen, with the default fonts.
inline std::unique_ptr<Sdl::Window> OpenHeadlessWindow(int width, int height) {
    return Sdl::Window::Open({.width = width, .height = height, .headless = true, .fonts = {}});
}

}  // namespace TestSupport
