#pragma once
// The length of a sound file from its headers, without decoding it (and without an audio
// device): WAV from the format and data chunks, Ogg Vorbis from the sample rate and the last
// page's sample position. Nothing for other or damaged files.
#include <cstdint>
#include <optional>
#include <span>

namespace Sdl {

[[nodiscard]] std::optional<double> ClipSeconds(std::span<const std::uint8_t> file);

}  // namespace Sdl
