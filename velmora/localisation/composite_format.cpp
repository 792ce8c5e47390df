/*
 * Fills numbered placeholders such as {0} or {1:.2f} in a text, using fmt for each one separately.
 * The main loop copies the text, turns doubled braces into single ones and hands a lone opening
 * brace to the parser. A placeholder that cannot be parsed or formatted stays in the result as
 * written, so a mistake in a translation shows up in the text instead of throwing a format error.
 */
#include "velmora/localisation/composite_format.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace Velmora::Localisation {

namespace {

struct Placeholder {
    std::size_t Index;
    std::string_view Specifier;  // after the colon, possibly empty
    std::size_t Length;          // of the whole placeholder, braces included
};

[[nodiscard]] bool IsDigit(char c) {
    // The cast matters because isdigit is undefined for negative values, which a plain char can
    // hold in UTF-8 text.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The placeholder that starts at text[0] == '{', when it is one.
std::optional<Placeholder> ParsePlaceholder(std::string_view text, std::size_t argumentCount) {
    // With two arguments, "{1:.2f}" gives index 1, specifier ".2f" and length 7.
    std::size_t pos = 1;
    std::size_t index = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
        index = index * 10 + static_cast<std::size_t>(text[pos] - '0');
        if (index > argumentCount) return std::nullopt;  // also keeps huge numbers from wrapping
        ++pos;
    }
    // Rejects braces without a number, such as "{}", and an index equal to the count, which the
    // loop lets through.
    if (pos == 1 || index >= argumentCount) return std::nullopt;
    std::string_view specifier;
    if (pos < text.size() && text[pos] == ':') {
        const std::size_t close = text.find_first_of("{}", pos);
        // An opening brace inside the specifier ends the attempt. In "{0:{1}}" the outer part
        // stays as text, and {1} is then filled on its own.
        if (close == std::string_view::npos || text[close] != '}') return std::nullopt;
        specifier = text.substr(pos + 1, close - pos - 1);
        pos = close;
    }
    if (pos >= text.size() || text[pos] != '}') return std::nullopt;
    return Placeholder{index, specifier, pos + 1};
}

// Widths and precisions past kMaxWidth are brought down to it: a translator's {0:300000000}
// would otherwise make a text of hundreds of megabytes. A fill character is a single character,
// so any longer run of digits is a width or a precision.
std::string CappedSpecifier(std::string_view specifier) {
    std::string capped;
    std::size_t pos = 0;
    while (pos < specifier.size()) {
        if (!IsDigit(specifier[pos])) {
            capped += specifier[pos++];
            continue;
        }
        const std::size_t end =
            std::min(specifier.find_first_not_of("0123456789", pos), specifier.size());
        const std::string_view digits = specifier.substr(pos, end - pos);
        // Longer runs are capped without being converted, so stoi sees at most three digits and
        // cannot overflow.
        const bool tooLarge = digits.size() > 3 || std::stoi(std::string(digits)) > kMaxWidth;
        capped += tooLarge ? std::to_string(kMaxWidth) : std::string(digits);
        pos = end;
    }
    return capped;
}

std::optional<std::string> FormatArgument(const Placeholder& placeholder,
                                          fmt::format_args arguments) {
    try {
        // For index 0 and specifier ".2f" the inner call builds "{0:.2f}"; an empty specifier
        // gives "{0:}", which fmt accepts. The full argument list is passed on, so the index needs
        // no shifting.
        return fmt::vformat(
            fmt::format("{{{}:{}}}", placeholder.Index, CappedSpecifier(placeholder.Specifier)),
            arguments);
    } catch (const fmt::format_error&) {
        return std::nullopt;
    }
}

// Asking for an index past the end gives an empty argument, which tests false and ends the count.
[[nodiscard]] std::size_t CountArguments(fmt::format_args arguments) {
    std::size_t count = 0;
    while (arguments.get(static_cast<int>(count))) ++count;
    return count;
}

}  // namespace

std::string CompositeFormat(std::string_view text, fmt::format_args arguments) {
    const std::size_t argumentCount = CountArguments(arguments);
    std::string result;
    result.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        const bool doubled = pos + 1 < text.size() && text[pos + 1] == c;
        // Comes before the placeholder test, so "{{0}}" gives the text "{0}" and not the argument.
        if ((c == '{' || c == '}') && doubled) {
            result += c;
            pos += 2;
            continue;
        }
        if (c == '{') {
            if (auto placeholder = ParsePlaceholder(text.substr(pos), argumentCount)) {
                if (auto formatted = FormatArgument(*placeholder, arguments)) {
                    result += *formatted;
                    pos += placeholder->Length;
                    continue;
                }
            }
        }
        // After a failed placeholder just the brace is copied, and scanning goes on with the
        // character behind it.
        result += c;
        ++pos;
    }
    return result;
}

std::string CompositeFormat(std::string_view text, std::span<const std::string> arguments) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    // Stores references instead of copies, which works because the strings outlive this call. The
    // arguments are all text, so a numeric specifier such as {0:d} fails and stays as written.
    for (const std::string& argument : arguments) store.push_back(std::cref(argument));
    return CompositeFormat(text, fmt::format_args(store));
}

}  // namespace Velmora::Localisation
