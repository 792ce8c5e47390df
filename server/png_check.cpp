/*
 * Walks a PNG chunk by chunk and names the first problem it meets, or returns an empty string.
 * BigEndian reads the lengths, stored CRCs and picture size, and Crc recomputes the checksum over
 * a chunk's type and data.
 */
#include "server/png_check.h"

#include <array>
#include <cstdint>

namespace TangramServer {
namespace {

std::uint32_t Crc(std::string_view bytes) {
    // Built on the first call: entry n is the CRC remainder of the single byte n, so the loop
    // below advances a byte at a time, not a bit.
    static const auto table = [] {
        std::array<std::uint32_t, 256> made{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            made[n] = c;
        }
        return made;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char byte : bytes)
        c = table[(c ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// The caller must make sure that four bytes exist from `at` on.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

std::string PictureProblem(std::string_view bytes) {
    constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    if (bytes.size() > kMaxPictureBytes) return "larger than 256 KiB";  // at most that many bytes
    if (!bytes.starts_with(signature)) return "not a PNG file";
    std::size_t at = signature.size();
    bool first = true;
    bool data = false;
    while (at + 12 <= bytes.size()) {
        const std::uint32_t length = BigEndian(bytes, at);
        // The loop condition keeps this subtraction from wrapping. With 30 bytes and a chunk at
        // offset 8, 10 remain for data, so a length of 11 is refused before the CRC read could
        // pass the end.
        if (length > bytes.size() - at - 12) return "a chunk runs past the end of the file";
        const std::string_view typeAndData = bytes.substr(at + 4, 4 + length);
        const std::string_view type = typeAndData.substr(0, 4);
        if (Crc(typeAndData) != BigEndian(bytes, at + 8 + length)) return "a chunk's CRC is wrong";
        if (first) {
            if (type != "IHDR" || length != 13) return "the PNG does not begin with its header";
            const std::uint32_t width = BigEndian(bytes, at + 8);
            const std::uint32_t height = BigEndian(bytes, at + 12);
            if (width == 0 || height == 0 || width > kMaxPictureSide || height > kMaxPictureSide) {
                return "the picture is larger than 512 × 512 pixels";
            }
            first = false;
        } else if (type == "IDAT") {
            data = true;
        } else if (type == "IEND") {
            if (!data) return "the PNG has no image data";
            if (at + 12 != bytes.size()) return "bytes follow the end of the PNG";
            return {};
        }
        at += 12 + length;
    }
    return "the PNG ends before its end chunk";
}

}  // namespace TangramServer
