/*
 * Guards nlohmann::json with a linear scan of the raw text that keeps a depth counter and a string
 * flag, so the check itself needs no recursion.
 */
#include "platform/engine/json_document.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

int JsonNestingDepth(std::string_view text, int maxDepth) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    // Stops as soon as the limit is passed: with maxDepth 2, the text [[[[ gives 3, not 4.
    for (std::size_t i = 0; i < text.size() && deepest <= maxDepth; ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

JsonDocument ParseJsonDocument(std::string_view text, int maxDepth) {
    if (JsonNestingDepth(text, maxDepth) > maxDepth)
        return {std::nullopt, fmt::format("nested deeper than {} levels", maxDepth)};
    // The null callback and the false turn exceptions off, so a syntax error comes back as a
    // discarded value.
    auto parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) return {std::nullopt, "not valid JSON"};
    return {std::move(parsed), {}};
}

}  // namespace Engine
