#pragma once
// What a world shows in a window drawn offscreen (SDL started with StartHeadlessSdl).
#include "platform/engine/view/scene_drawer.h"
#include "platform/engine/world.h"
#include "platform/sdl/window.h"
#include "tests/support/headless_sdl.h"

namespace TestSupport {

// The world's frame as the window shows it.
inline Sdl::Frame DrawWorld(Engine::World& world, Sdl::Window& window) {
    world.Service<Engine::SceneDrawer>().Draw(window.GetCanvas());
    return window.GetCanvas().ReadFrame();
}

}  // namespace TestSupport
