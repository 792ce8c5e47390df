/*
 * Gets the items for the button creator from the generic game item manager singleton, so there is
 * nothing to show until that manager's GameSetup has built its list.
 */
#include "velmora/game_structure/generic_game_items/components/create_generic_game_item_buttons.h"

#include "velmora/game_structure/generic_game_items/components/generic_game_item_manager.h"

namespace Velmora::GameStructure::GenericGameItems::Components {

const CreateGenericGameItemButtons::ItemList* CreateGenericGameItemButtons::GetGameItems() const {
    const GenericGameItemManager* manager = GenericGameItemManager::Instance();
    // The list is also null when the manager has AutoCreateItems off; otherwise the address points
    // into the manager's own list.
    return manager != nullptr && manager->GenericGameItems ? &manager->GenericGameItems->Items()
                                                           : nullptr;
}

}  // namespace Velmora::GameStructure::GenericGameItems::Components
