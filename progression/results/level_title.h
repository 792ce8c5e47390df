#pragma once
// The title of the results: the level's number, and beside it the name of a designed level's
// figure.
#include <string>
#include <string_view>

#include "velmora/game_structure/levels/object_model/level.h"

// "Level 17", or "Level 17 · Sailboat" for a level whose definition names its figure.
[[nodiscard]] std::string LevelTitle(
    const Velmora::GameStructure::Levels::ObjectModel::Level& level);

// The ribbon holds a title of a few characters at the template's size; a longer one (a figure
// named beside the number) is set smaller so that it stays on the ribbon's one line.
[[nodiscard]] float TitleFontSize(std::string_view title, float templateSize);
