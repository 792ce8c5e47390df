#include "progression/results/level_title.h"

#include <algorithm>

#include "puzzle/level_definition/figure_name.h"
#include "velmora/localisation/localise_text.h"

namespace {

using Velmora::Localisation::LocaliseText;

// Characters of a bold title that fill the ribbon at the template's size.
constexpr std::size_t kRibbonCharacters = 13;

std::size_t Characters(std::string_view text) {
    // UTF-8: every byte but a continuation byte starts a character.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
    }));
}

}  // namespace

std::string LevelTitle(const Velmora::GameStructure::Levels::ObjectModel::Level& level) {
    const std::string figure = FigureName(level.JsonData());
    if (figure.empty())
        return LocaliseText::FormatValues("LevelCompleted.LevelName", level.Number());
    return LocaliseText::FormatValues("LevelCompleted.LevelNameFigure", level.Number(), figure);
}

float TitleFontSize(std::string_view title, float templateSize) {
    const std::size_t characters = Characters(title);
    if (characters <= kRibbonCharacters) return templateSize;
    return templateSize * static_cast<float>(kRibbonCharacters) / static_cast<float>(characters);
}
