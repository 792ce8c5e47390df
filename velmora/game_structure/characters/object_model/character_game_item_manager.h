/*
 * Specialises the generic item manager for characters and adds a reaction to selection changes.
 */
#pragma once
#include "velmora/game_structure/characters/object_model/character.h"
#include "velmora/game_structure/game_items/object_model/game_item_manager.h"

namespace Velmora::GameStructure::Characters::ObjectModel {

class CharacterGameItemManager : public GameItems::ObjectModel::GameItemManager<Character> {
public:
    using GameItemManager::GameItemManager;

protected:
    // Takes the new item first, whereas listeners on the manager's SelectedChanged slot receive
    // the old one first.
    void OnSelectedChanged(Character* newSelection, Character* oldSelection) override;
};

}  // namespace Velmora::GameStructure::Characters::ObjectModel
