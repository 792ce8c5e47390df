#pragma once
// Unlocks one of the game's generic items for coins.
#include "velmora/game_structure/game_items/components/abstract_classes/unlock_game_item_button.h"
#include "velmora/game_structure/generic_game_items/object_model/generic_game_item.h"

namespace Velmora::GameStructure::GenericGameItems::Components {

class UnlockGenericGameItemButton final
    : public GameItems::Components::AbstractClasses::UnlockGameItemButton<
          ObjectModel::GenericGameItem> {};

}  // namespace Velmora::GameStructure::GenericGameItems::Components
