/*
 * Adapts the general item manager to players: constructors are inherited as they are, and the
 * selection hook is overridden to announce the change.
 */
#pragma once
#include "velmora/game_structure/game_items/object_model/game_item_manager.h"
#include "velmora/game_structure/players/object_model/player.h"

namespace Velmora::GameStructure::Players::ObjectModel {

class PlayerGameItemManager : public GameItems::ObjectModel::GameItemManager<Player> {
public:
    using GameItemManager::GameItemManager;

protected:
    void OnSelectedChanged(Player* newSelection, Player* oldSelection) override;
};

}  // namespace Velmora::GameStructure::Players::ObjectModel
