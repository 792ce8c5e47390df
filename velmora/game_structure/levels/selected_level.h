#pragma once
// The level the player picked in the game manager's level list; the level a run plays.
#include "velmora/game_structure/levels/object_model/level.h"

namespace Velmora::GameStructure::Levels {

// None without a game manager or a level list.
[[nodiscard]] ObjectModel::Level* SelectedLevel();

}  // namespace Velmora::GameStructure::Levels
