#pragma once
// The name of the figure a designed level shows, kept in its definition as a localisation key
// ("figure"); readers that do not know the field pass over it.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// The key, none when the definition names no figure (or "figure" is not a text).
[[nodiscard]] std::optional<std::string> FigureNameKey(const nlohmann::json& definition);

// The figure's name in the current language; empty for no definition, no figure or a key
// without a text, so a level without a name shows nothing rather than its key.
[[nodiscard]] std::string FigureName(const nlohmann::json* definition);
