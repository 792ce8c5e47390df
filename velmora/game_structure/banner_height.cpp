#include "velmora/game_structure/banner_height.h"

#include <cmath>

namespace Velmora::GameStructure {

namespace {

constexpr float kDensityDotsPerInch = 160.0f;

}  // namespace

int BannerHeight(int screenHeight, float dotsPerInch) {
    const float dpi = dotsPerInch > 0.0f ? dotsPerInch : kDensityDotsPerInch;
    // Halves go to the even neighbour under the default rounding mode.
    const int scale = static_cast<int>(std::nearbyint(dpi / kDensityDotsPerInch));
    int height = 90;
    if (screenHeight <= scale * 400)
        height = 32;
    else if (screenHeight <= scale * 720)
        height = 50;
    return height * scale;
}

}  // namespace Velmora::GameStructure
