#pragma once
// Small helpers shared by the control protocol's commands.
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace App {

using Json = nlohmann::json;

// At 60 frames a second this is about 46 hours. The usage text of step repeats the figure.
inline constexpr long kMostFramesPerCommand = 10'000'000;

inline Json Failure(std::string error) {
    return {{"ok", false}, {"error", std::move(error)}};
}

inline std::vector<std::string> Tokens(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> tokens;
    for (std::string token; stream >> token;) tokens.push_back(token);
    return tokens;
}

// Points, times and sizes are finite: "nan" and "inf" are no numbers here.
template <class N>
bool ParseNumber(const std::string& text, N& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (error != std::errc{} || end != text.data() + text.size()) return false;
    if constexpr (std::is_floating_point_v<N>) return std::isfinite(out);
    return true;
}

// Every argument as a number, or false.
template <class N>
bool ParseNumbers(const std::vector<std::string>& arguments, std::vector<N>& out) {
    out.assign(arguments.size(), N{});
    for (std::size_t i = 0; i < arguments.size(); ++i)
        if (!ParseNumber(arguments[i], out[i])) return false;
    return true;
}

}  // namespace App
