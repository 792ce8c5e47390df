/*
 * Turns a form body into a map of decoded fields and escapes text for HTML. ParseForm splits the
 * raw body first and decodes the pieces afterwards, so an escaped & or = stays part of its name or
 * value. A bad field throws, so callers never get a partly read form.
 */
#include "server/form.h"

#include <nlohmann/json.hpp>

#include "server/request_error.h"

namespace TangramServer {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Decoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%') {
            // Both digits must lie inside the text: "%41" gives 4 * 16 + 1 = 65, an "A", while
            // "%4" at the end is refused.
            const int high = i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
            const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
            if (low < 0) throw RequestError(400, "body", "a % is not followed by two hex digits");
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool IsUtf8(const std::string& text) {
    // The JSON library's own check: a dump refuses invalid UTF-8.
    try {
        static_cast<void>(nlohmann::json(text).dump());
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

}  // namespace

std::map<std::string, std::string, std::less<>> ParseForm(std::string_view body) {
    std::map<std::string, std::string, std::less<>> fields;
    std::size_t start = 0;
    while (start <= body.size() && !body.empty()) {
        // The last pair has no & after it, so its end is the body's size and start moves past it,
        // which ends the loop. For "a=1&b=2" start goes 0, 4, 8.
        const std::size_t end = std::min(body.find('&', start), body.size());
        const std::string_view pair = body.substr(start, end - start);
        start = end + 1;
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        std::string name = Decoded(pair.substr(0, equals));
        std::string value =
            equals == std::string_view::npos ? std::string() : Decoded(pair.substr(equals + 1));
        // Checked after decoding, since escapes can produce arbitrary bytes.
        if (!IsUtf8(name) || !IsUtf8(value)) throw RequestError(400, "body", "not UTF-8 text");
        // Compares decoded names, so "a" and "%61" count as the same field.
        if (fields.contains(name)) throw RequestError(400, name, "is given twice");
        fields.emplace(std::move(name), std::move(value));
    }
    return fields;
}

std::string EscapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // A single pass over the input, so the & of an entity just written is not escaped again.
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace TangramServer
