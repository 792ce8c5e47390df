/*
 * Converts colours between RGB and HSV in floating point and blends them by way of HSV. LerpHsv
 * takes both ends through ToHsv, mixes the four components and returns through ToRgb.
 */
#include "velmora/ui/colours/hsv_colour.h"

#include <algorithm>
#include <cmath>

namespace Velmora::UI::Colours {

HsvColour ToHsv(Engine::Color colour) {
    const float max = std::max({colour.r, colour.g, colour.b});
    const float min = std::min({colour.r, colour.g, colour.b});
    const float range = max - min;
    HsvColour hsv{0.0f, max > 0.0f ? range / max : 0.0f, max, colour.a};
    // A grey has no hue; it stays 0, and the divisions by range below never meet a zero.
    if (range <= 0.0f) return hsv;
    float sixths = 0.0f;  // the hue in sixths of the circle
    // Adding 6 keeps hues just below red from going negative: (1, 0, 0.5) gives -0.5 + 6 = 5.5
    // sixths.
    if (max == colour.r)
        sixths = std::fmod((colour.g - colour.b) / range + 6.0f, 6.0f);
    else if (max == colour.g)
        sixths = (colour.b - colour.r) / range + 2.0f;
    else
        sixths = (colour.r - colour.g) / range + 4.0f;
    hsv.h = sixths / 6.0f;
    return hsv;
}

Engine::Color ToRgb(HsvColour colour) {
    const float sixths = std::fmod(colour.h, 1.0f) * 6.0f;
    const float chroma = colour.v * colour.s;
    // With h 0.25 and s and v 1, sixths is 1.5 and second 0.5, so case 1 gives (0.5, 1, 0).
    const float second = chroma * (1.0f - std::fabs(std::fmod(sixths, 2.0f) - 1.0f));
    const float low = colour.v - chroma;
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    switch (static_cast<int>(sixths)) {
        case 0:
            r = chroma, g = second;
            break;
        case 1:
            r = second, g = chroma;
            break;
        case 2:
            g = chroma, b = second;
            break;
        case 3:
            g = second, b = chroma;
            break;
        case 4:
            r = second, b = chroma;
            break;
        default:
            r = chroma, b = second;
            break;
    }
    return {r + low, g + low, b + low, colour.a};
}

Engine::Color LerpHsv(Engine::Color from, Engine::Color to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const HsvColour a = ToHsv(from);
    const HsvColour b = ToHsv(to);
    // Hue runs straight between its two numbers and never crosses the seam from 1 to 0.
    const auto lerp = [t](float x, float y) { return x + (y - x) * t; };
    return ToRgb({lerp(a.h, b.h), lerp(a.s, b.s), lerp(a.v, b.v), lerp(a.a, b.a)});
}

}  // namespace Velmora::UI::Colours
