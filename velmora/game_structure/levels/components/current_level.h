#pragma once
// The level being played: the level run's, else the game manager's selected level.
#include "velmora/game_structure/levels/object_model/level.h"

namespace Velmora::GameStructure::Levels::Components {

[[nodiscard]] ObjectModel::Level* CurrentLevel();

}  // namespace Velmora::GameStructure::Levels::Components
