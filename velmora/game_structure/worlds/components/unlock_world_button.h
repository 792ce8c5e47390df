#pragma once
// Unlocks one of the game's worlds for coins.
#include "velmora/game_structure/game_items/components/abstract_classes/unlock_game_item_button.h"
#include "velmora/game_structure/worlds/object_model/world.h"

namespace Velmora::GameStructure::Worlds::Components {

class UnlockWorldButton final
    : public GameItems::Components::AbstractClasses::UnlockGameItemButton<ObjectModel::World> {};

}  // namespace Velmora::GameStructure::Worlds::Components
