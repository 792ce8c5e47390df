/*
 * Reads the "figure" key of a level definition and looks up its localised text. FigureName goes
 * through FigureNameKey, so a malformed definition ends as an empty name.
 */
#include "puzzle/level_definition/figure_name.h"

#include "velmora/localisation/localise_text.h"

namespace {

constexpr const char* kFigureKey = "figure";

}  // namespace

std::optional<std::string> FigureNameKey(const nlohmann::json& definition) {
    if (!definition.is_object()) return std::nullopt;
    const auto figure = definition.find(kFigureKey);
    if (figure == definition.end()) return std::nullopt;
    // get_ptr gives null for a value of another type instead of throwing.
    const auto* name = figure->get_ptr<const std::string*>();
    if (name == nullptr || name->empty()) return std::nullopt;
    return *name;
}

std::string FigureName(const nlohmann::json* definition) {
    if (definition == nullptr) return {};
    const std::optional<std::string> key = FigureNameKey(*definition);
    if (!key) return {};
    return Velmora::Localisation::LocaliseText::Get(*key, std::nullopt, true)
        .value_or(std::string());
}
