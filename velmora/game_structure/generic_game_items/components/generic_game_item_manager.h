/*
 * Declares a singleton that owns the generic item list and the settings that shape it. GameSetup
 * turns the settings into the list, and the generic item buttons reach that list through
 * Instance().
 */
#pragma once
// The persistent holder of the game's generic items (collectables and the like).
#include <memory>
#include <string_view>

#include "platform/engine/settings.h"
#include "velmora/game_structure/game_items/object_model/game_item.h"
#include "velmora/game_structure/game_items/object_model/game_item_manager.h"
#include "velmora/game_structure/generic_game_items/object_model/generic_game_item.h"
#include "velmora/scene_objects/singleton.h"

namespace Velmora::GameStructure::GenericGameItems::Components {

using GenericItems = GameItems::ObjectModel::GameItemManager<ObjectModel::GenericGameItem>;

class GenericGameItemManager final
    : public SceneObjects::SingletonPersistant<GenericGameItemManager> {
public:
    static constexpr std::string_view TypeNameFull =
        "Velmora::GameStructure::GenericGameItems::Components::GenericGameItemManager";

    // Off by default, which leaves GenericGameItems null and gives the buttons no items to work
    // with.
    bool AutoCreateItems = false;
    // Passed to Load after a first argument of 1.
    int NumberOfItems = 10;
    bool LoadFromResources = false;
    GameItems::ObjectModel::GameItem::UnlockModeType UnlockMode =
        GameItems::ObjectModel::GameItem::UnlockModeType::Custom;
    // Used when UnlockMode is Coins; other modes pass -1 to Load.
    int CoinsToUnlock = 10;

    static void DeclareSettings(Engine::Settings<GenericGameItemManager>& s);

    // None unless AutoCreateItems.
    std::unique_ptr<GenericItems> GenericGameItems;

    // Running this again with AutoCreateItems on destroys the old list, leaving pointers taken
    // from it dangling.
    void GameSetup() override;
};

}  // namespace Velmora::GameStructure::GenericGameItems::Components
