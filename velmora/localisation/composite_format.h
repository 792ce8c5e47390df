#pragma once
// Composite formatting of localised texts: {0}, {1}, ... stand for the arguments by position,
// optionally with a format specifier after a colon ({0:>5}, {1:.2f}, as fmt reads it);
// {{ and }} stand for literal braces. Texts come from translators, so nothing in a text can make
// formatting fail: a placeholder without an argument, one whose specifier does not fit its
// argument and a lone brace all stay as written; widths and precisions above kMaxWidth count
// as kMaxWidth.
#include <fmt/args.h>
#include <fmt/format.h>

#include <span>
#include <string>
#include <string_view>

namespace Velmora::Localisation {

inline constexpr int kMaxWidth = 256;

[[nodiscard]] std::string CompositeFormat(std::string_view text, fmt::format_args arguments);

// Texts as arguments, as components configure them.
[[nodiscard]] std::string CompositeFormat(std::string_view text,
                                          std::span<const std::string> arguments);

template <class... Args>
[[nodiscard]] std::string CompositeFormatValues(std::string_view text, const Args&... arguments) {
    return CompositeFormat(text, fmt::make_format_args(arguments...));
}

}  // namespace Velmora::Localisation
