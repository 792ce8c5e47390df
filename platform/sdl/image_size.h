#pragma once
// The size in pixels that an image file declares before anything is decoded: a PNG's header,
// or the width and height (else the view box) of an SVG's root element. A file can declare far
// more pixels than memory holds (an SVG of 100000 by 100000 is a few bytes), so images above
// kMaxImagePixels or kMaxImageSide are refused before they are decoded.
#include <optional>
#include <string>
#include <string_view>

namespace Sdl {

inline constexpr double kMaxImageSide = 16384.0;
inline constexpr double kMaxImagePixels = 8192.0 * 8192.0;

struct ImageSize {
    double width = 0.0;
    double height = 0.0;
};

// From the first bytes of the file; none for other kinds of image and for an SVG that says
// nothing of its size (it is then drawn at the size of its shapes).
[[nodiscard]] std::optional<ImageSize> DeclaredImageSize(std::string_view head);

// Why the file at path must not be decoded, or none when it may.
[[nodiscard]] std::optional<std::string> OversizedImageProblem(const std::string& path);

}  // namespace Sdl
