#pragma once
// Level definitions are authored on a 16:9 portrait screen; the aspect factor spreads their
// positions out to fill other screen shapes.
#include "platform/engine/screen.h"

// The band multiplier for a screen's long side over its short side (single precision).
[[nodiscard]] float AspectMultiplier(float aspect);

// Face up and face down count by the screen's shape; every orientation that is not landscape
// left or right counts as portrait. Portrait gives the multiplier alone, landscape the aspect
// times the multiplier. A screen without a size gives 1.
[[nodiscard]] float AspectFactor(int width, int height, Engine::DeviceOrientation orientation);
[[nodiscard]] float AspectFactor(const Engine::Screen& screen);
