#pragma once
// Standard Base64 (RFC 4648 alphabet, padded with '='), as the secure preferences store it.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Preferences {

[[nodiscard]] std::string EncodeBase64(std::span<const std::uint8_t> bytes);
// None for text that is not padded Base64 of the standard alphabet.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);

}  // namespace Velmora::Preferences
