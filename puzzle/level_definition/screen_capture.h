#pragma once
// What the main camera shows, drawn into an image off screen.
#include "platform/engine/world.h"
#include "platform/sdl/frame.h"

// The scene drawn at the screen's size, cut to the rectangle of `width` × `height` pixels from
// the top-left corner (smaller where the screen is), opaque. Empty, with a warning, when no
// drawing surface can be made.
[[nodiscard]] Sdl::Frame CaptureScreen(Engine::World& world, int width, int height);
