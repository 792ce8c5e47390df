#pragma once
// Pixels read back from the renderer, row by row from the top-left corner.
#include <string>
#include <vector>

#include "platform/sdl/colour.h"

namespace Sdl {

struct Frame {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;

    [[nodiscard]] Colour At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// False, with a warning naming the file, when it cannot be written.
bool SavePng(const Frame& frame, const std::string& path);
// An empty frame, with a warning, when the file cannot be read.
[[nodiscard]] Frame LoadFrame(const std::string& path);

}  // namespace Sdl
