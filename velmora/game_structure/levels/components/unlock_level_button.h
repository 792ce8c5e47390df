#pragma once
// Unlocks one of the game's levels for coins.
#include "velmora/game_structure/game_items/components/abstract_classes/unlock_game_item_button.h"
#include "velmora/game_structure/levels/object_model/level.h"

namespace Velmora::GameStructure::Levels::Components {

class UnlockLevelButton final
    : public GameItems::Components::AbstractClasses::UnlockGameItemButton<ObjectModel::Level> {};

}  // namespace Velmora::GameStructure::Levels::Components
