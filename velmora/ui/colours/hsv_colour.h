#pragma once
// Colours in hue, saturation and value (each from 0 to 1), for blends that pass through the
// hues between two colours (red to green through yellow) instead of greying in the middle.
#include "platform/engine/math.h"

namespace Velmora::UI::Colours {

struct HsvColour {
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;
    float a = 1.0f;
};

[[nodiscard]] HsvColour ToHsv(Engine::Color colour);
[[nodiscard]] Engine::Color ToRgb(HsvColour colour);
// Each of hue, saturation, value and alpha blended on its own; t is clamped to [0, 1].
[[nodiscard]] Engine::Color LerpHsv(Engine::Color from, Engine::Color to, float t);

}  // namespace Velmora::UI::Colours
