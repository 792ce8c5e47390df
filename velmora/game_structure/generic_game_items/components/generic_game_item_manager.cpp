/*
 * Builds the list of generic game items during the manager's set-up and gives shared item code
 * access to it through ManagerOf. The list exists only after GameSetup has run with
 * AutoCreateItems on, so code that asks earlier gets null.
 */
#include "velmora/game_structure/generic_game_items/components/generic_game_item_manager.h"

#include "velmora/game_structure/game_items/components/item_managers.h"

namespace Velmora::GameStructure::GenericGameItems::Components {

void GenericGameItemManager::DeclareSettings(Engine::Settings<GenericGameItemManager>& s) {
    s.Field("AutoCreateItems", &GenericGameItemManager::AutoCreateItems)
        .Field("NumberOfItems", &GenericGameItemManager::NumberOfItems)
        .Field("LoadFromResources", &GenericGameItemManager::LoadFromResources)
        .Field("UnlockMode", &GenericGameItemManager::UnlockMode)
        .Field("CoinsToUnlock", &GenericGameItemManager::CoinsToUnlock);
}

void GenericGameItemManager::GameSetup() {
    SingletonPersistant::GameSetup();
    // Leaves GenericGameItems null, a state that ManagerOf passes on to its callers.
    if (!AutoCreateItems) return;
    // Only the Coins mode passes a price on: with CoinsToUnlock at 10, Load gets 10 in that mode
    // and -1 in every other.
    const bool byCoins = UnlockMode == GameItems::ObjectModel::GameItem::UnlockModeType::Coins;
    GenericGameItems = std::make_unique<GenericItems>();
    // Generic items carry no JSON data, whatever LoadFromResources says.
    GenericGameItems->Load(1, NumberOfItems, byCoins ? CoinsToUnlock : -1, false);
}

}  // namespace Velmora::GameStructure::GenericGameItems::Components

namespace Velmora::GameStructure::GameItems::Components {

template <>
ObjectModel::GameItemManager<GenericGameItems::ObjectModel::GenericGameItem>* ManagerOf() {
    // The singleton is looked up on each call, and the pointer returned still belongs to it.
    auto* items = GenericGameItems::Components::GenericGameItemManager::Instance();
    return items != nullptr ? items->GenericGameItems.get() : nullptr;
}

}  // namespace Velmora::GameStructure::GameItems::Components
