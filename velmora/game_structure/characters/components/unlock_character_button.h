#pragma once
// Unlocks one of the game's characters for coins.
#include "velmora/game_structure/characters/object_model/character.h"
#include "velmora/game_structure/game_items/components/abstract_classes/unlock_game_item_button.h"

namespace Velmora::GameStructure::Characters::Components {

class UnlockCharacterButton final
    : public GameItems::Components::AbstractClasses::UnlockGameItemButton<ObjectModel::Character> {
};

}  // namespace Velmora::GameStructure::Characters::Components
