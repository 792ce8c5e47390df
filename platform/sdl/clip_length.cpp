/*
 * Reads a sound's length straight from the bytes of its file. ClipSeconds picks the parser by the
 * leading tags, and each parser divides an amount by a rate: data bytes by bytes per second for
 * WAV, the last sample position by the sample rate for Ogg Vorbis. A missing piece or a zero rate
 * gives no length.
 */
#include "platform/sdl/clip_length.h"

#include <algorithm>
#include <string_view>

namespace Sdl {
namespace {

std::uint64_t LittleEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count) {
    std::uint64_t value = 0;
    // Starts from the last byte, the most significant: 0x10 0x27 becomes 0x2710, or 10000. Callers
    // check the bounds.
    for (std::size_t i = count; i-- > 0;) {
        value = (value << 8U) | bytes[at + i];
    }
    return value;
}

bool StartsWith(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
    return at + tag.size() <= bytes.size() &&
           std::equal(tag.begin(), tag.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                      [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; });
}

std::optional<double> WavSeconds(std::span<const std::uint8_t> file) {
    std::uint64_t bytesPerSecond = 0;
    // Chunks: four-letter id, 32-bit size, data padded to an even size.
    for (std::size_t at = 12; at + 8 <= file.size();) {
        const std::uint64_t size = LittleEndian(file, at + 4, 4);
        if (StartsWith(file, at, "fmt ") && at + 20 <= file.size()) {
            // The byte rate follows the 8-byte chunk header, format, channels and sample rate: 8 +
            // 2 + 2 + 4 = 16.
            bytesPerSecond = LittleEndian(file, at + 16, 4);
        } else if (StartsWith(file, at, "data")) {
            if (bytesPerSecond == 0) {
                return std::nullopt;
            }
            return static_cast<double>(size) / static_cast<double>(bytesPerSecond);
        }
        // An odd size of 5 advances by 8 + 5 + 1 = 14.
        at += 8 + size + size % 2;
    }
    return std::nullopt;
}

std::optional<double> VorbisSeconds(std::span<const std::uint8_t> file) {
    // A page header is 27 bytes and its segment table; the first page holds the identification
    // packet: 1, "vorbis", version, channels, sample rate.
    constexpr std::size_t kPageHeader = 27;
    if (file.size() <= kPageHeader) {
        return std::nullopt;
    }
    // The header's last byte counts the segment table's entries; with one entry the packet starts
    // at 28 and the rate at 40.
    const std::size_t packet = kPageHeader + file[kPageHeader - 1];
    const std::size_t rateAt = packet + 12;
    if (!StartsWith(file, packet, "\x01vorbis") || rateAt + 4 > file.size()) {
        return std::nullopt;
    }
    const std::uint64_t rate = LittleEndian(file, rateAt, 4);
    // Searches backwards from the last place where a full page header fits, so the sample position
    // read below stays inside the file.
    for (std::size_t at = file.size() - kPageHeader + 1; at-- > 0;) {
        if (StartsWith(file, at, "OggS")) {
            const std::uint64_t samples = LittleEndian(file, at + 6, 8);
            if (rate == 0) {
                return std::nullopt;
            }
            return static_cast<double>(samples) / static_cast<double>(rate);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> ClipSeconds(std::span<const std::uint8_t> file) {
    if (StartsWith(file, 0, "RIFF") && StartsWith(file, 8, "WAVE")) {
        return WavSeconds(file);
    }
    if (StartsWith(file, 0, "OggS")) {
        return VorbisSeconds(file);
    }
    return std::nullopt;
}

}  // namespace Sdl
