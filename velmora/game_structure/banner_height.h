#pragma once
// The room kept for an advert banner, in pixels: 32, 50 or 90 by screen height, times the
// screen's density (dots per inch / 160, halves to even). Unknown density counts as 160.

namespace Velmora::GameStructure {

[[nodiscard]] int BannerHeight(int screenHeight, float dotsPerInch);

}  // namespace Velmora::GameStructure
