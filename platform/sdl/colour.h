#pragma once
// An 8-bit straight-alpha colour, as SDL draws it.
#include <cstdint>

namespace Sdl {

struct Colour {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend constexpr bool operator==(Colour, Colour) = default;
};

inline constexpr Colour kWhite{255, 255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0, 255};

}  // namespace Sdl
