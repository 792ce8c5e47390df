/*
 * Converts bytes to padded Base64 text and back, three bytes to four characters at a time. Both
 * directions share one alphabet: encoding indexes it directly, decoding goes through a reverse
 * table built from it at compile time. Neither keeps any state between calls, and empty input
 * gives empty output.
 */
#include "velmora/preferences/base64.h"

#include <algorithm>
#include <array>

namespace Velmora::Preferences {

namespace {

constexpr std::string_view Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t NotInAlphabet = 0xFF;

constexpr std::array<std::uint8_t, 256> SextetOf = [] {
    std::array<std::uint8_t, 256> table{};
    table.fill(NotInAlphabet);
    for (std::size_t i = 0; i < Alphabet.size(); ++i)
        table[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::uint8_t>(i);
    return table;
}();

}  // namespace

std::string EncodeBase64(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        if (count > 1) group |= std::uint32_t{bytes[i + 1]} << 8;
        if (count > 2) group |= bytes[i + 2];
        for (std::size_t sextet = 0; sextet < 4; ++sextet) {
            // A group of n bytes fills n + 1 sextets and the rest becomes padding: the single byte
            // 0x4D gives sextets 19 and 16, hence "TQ==".
            text += sextet <= count ? Alphabet[(group >> (18 - 6 * sextet)) & 0x3F] : '=';
        }
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // Counts at most two, so a third '=' stays in the data range and is refused by the table
    // lookup.
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        std::uint8_t sextet = SextetOf[static_cast<unsigned char>(text[i])];
        if (sextet == NotInAlphabet) return std::nullopt;
        group = (group << 6) | sextet;
        if (i % 4 == 3) {
            bytes.push_back(static_cast<std::uint8_t>(group >> 16));
            bytes.push_back(static_cast<std::uint8_t>(group >> 8));
            bytes.push_back(static_cast<std::uint8_t>(group));
            group = 0;
        }
    }
    // The last group: "xx==" carries one byte, "xxx=" two.
    if (padding == 2) bytes.push_back(static_cast<std::uint8_t>(group >> 4));
    // Three sextets hold 18 bits, of which the lowest two are filler: "TWE=" gives 0x4D and 0x61.
    if (padding == 1) {
        bytes.push_back(static_cast<std::uint8_t>(group >> 10));
        bytes.push_back(static_cast<std::uint8_t>(group >> 2));
    }
    return bytes;
}

}  // namespace Velmora::Preferences
