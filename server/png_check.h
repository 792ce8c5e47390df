#pragma once
// Whether bytes are a PNG file the server serves as a profile picture: the signature, an IHDR
// chunk first with a size of at most 512 × 512, every chunk whole with a right CRC, image data,
// and IEND last. The pixels are not decoded; the browser or the game decodes them.
#include <string>
#include <string_view>

namespace TangramServer {

inline constexpr std::size_t kMaxPictureBytes = 256 * 1024;
inline constexpr unsigned kMaxPictureSide = 512;

// Empty when the bytes are such a PNG, otherwise what is wrong.
std::string PictureProblem(std::string_view bytes);

}  // namespace TangramServer
