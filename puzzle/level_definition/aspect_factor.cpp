/*
 * Turns the screen's size and orientation into one stretch factor. The sides are divided according
 * to orientation, then the ratio is matched against narrow bands.
 */
#include "puzzle/level_definition/aspect_factor.h"

namespace {

bool IsLandscape(int width, int height, Engine::DeviceOrientation orientation) {
    using Engine::DeviceOrientation;
    if (orientation == DeviceOrientation::FaceUp || orientation == DeviceOrientation::FaceDown) {
        return width > height;
    }
    return orientation == DeviceOrientation::LandscapeLeft ||
           orientation == DeviceOrientation::LandscapeRight;
}

}  // namespace

// The bounds are exclusive and the first two bands overlap others by order: 1.55 gives 1.05, while
// exactly 1.5 falls through to 1.09. A 16:9 ratio, about 1.78, is in no band and gives 1.
float AspectMultiplier(float aspect) {
    if (aspect > 1.5f && aspect < 1.7f) return 1.05f;
    if (aspect > 1.32f && aspect < 1.34f) return 1.15f;
    if (aspect > 1.4f && aspect < 1.6f) return 1.09f;
    return 1.0f;
}

float AspectFactor(int width, int height, Engine::DeviceOrientation orientation) {
    if (width <= 0 || height <= 0) return 1.0f;  // no screen yet: positions as authored
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    if (IsLandscape(width, height, orientation)) {
        const float aspect = w / h;
        return aspect * AspectMultiplier(aspect);
    }
    return AspectMultiplier(h / w);
}

float AspectFactor(const Engine::Screen& screen) {
    return AspectFactor(screen.Width(), screen.Height(), screen.Orientation());
}
