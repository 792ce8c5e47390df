#pragma once
// Parsing JSON that comes from outside the program (resource files, saves) with a limit on its
// nesting. A document nested deeper than any real file would be recursed over, copied and
// compared by nlohmann::json until the stack runs out, so such a text counts as damaged: it is
// refused before it is parsed.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Deeper than every file the game writes or ships (scenes reach about 40).
inline constexpr int kJsonDepthLimit = 256;

struct JsonDocument {
    std::optional<nlohmann::json> value;  // none when refused
    std::string problem;                  // why it was refused; empty when it was not
};

// Never throws: text that is not JSON or nests deeper than maxDepth arrays and objects is
// refused with a short reason ("not valid JSON", "nested deeper than 256 levels").
[[nodiscard]] JsonDocument ParseJsonDocument(std::string_view text, int maxDepth = kJsonDepthLimit);

// The deepest nesting of arrays and objects in the text, brackets inside strings not counted;
// it stops counting once past maxDepth.
[[nodiscard]] int JsonNestingDepth(std::string_view text, int maxDepth);

}  // namespace Engine
