#pragma once
// The game's two fonts, opened once per pixel size. A font file that cannot be opened gives
// one warning naming it, and its texts draw nothing.
#include <map>
#include <string>
#include <unordered_set>
#include <utility>

#include "platform/sdl/handles.h"

namespace Sdl {

struct FontFiles {
    std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

class Fonts {
public:
    explicit Fonts(FontFiles files = {}) : files_(std::move(files)) {}

    // Null when the file is missing.
    [[nodiscard]] TTF_Font* Get(bool bold, int pixelSize);

private:
    FontFiles files_;
    std::map<std::pair<bool, int>, FontHandle> fonts_;
    std::unordered_set<std::string> missing_;
};

}  // namespace Sdl
