/*
 * Connects a generic item button to its item manager, looked up through the singleton on each call
 * rather than cached.
 */
#include "velmora/game_structure/generic_game_items/components/generic_game_item_button.h"

#include "velmora/game_structure/generic_game_items/components/generic_game_item_manager.h"

namespace Velmora::GameStructure::GenericGameItems::Components {

GenericGameItemButton::Manager* GenericGameItemButton::GetGameItemManager() const {
    GenericGameItemManager* items = GenericGameItemManager::Instance();
    // Null until GameSetup builds the list; the manager keeps ownership.
    return items != nullptr ? items->GenericGameItems.get() : nullptr;
}

}  // namespace Velmora::GameStructure::GenericGameItems::Components
