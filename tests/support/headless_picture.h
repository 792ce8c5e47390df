#pragma once
// A window drawn offscreen, for the tests that look at what a world shows (SDL started with
// StartHeadlessSdl).
#include <memory>

#include "platform/engine/view/scene_drawer.h"
#include "platform/engine/world.h"
#include "platform/sdl/window.h"

namespace TestSupport {

inline std::unique_ptr<Sdl::Window> OpenHeadlessWindow(int width, int height) {
    return Sdl::Window::Open({.width = width, .height = height, .headless = true, .fonts = {}});
}

// The world's frame as the window shows it.
inline Sdl::Frame DrawWorld(Engine::World& world, Sdl::Window& window) {
    world.Service<Engine::SceneDrawer>().Draw(window.GetCanvas());
    return window.GetCanvas().ReadFrame();
}

}  // namespace TestSupport
