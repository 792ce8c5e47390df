/*
 * Specialises the generic item manager for worlds: construction is inherited unchanged, and the
 * selection hook is overridden so that a change gets announced.
 */
#pragma once
#include "velmora/game_structure/game_items/object_model/game_item_manager.h"
#include "velmora/game_structure/worlds/object_model/world.h"

namespace Velmora::GameStructure::Worlds::ObjectModel {

class WorldGameItemManager : public GameItems::ObjectModel::GameItemManager<World> {
public:
    using GameItemManager::GameItemManager;

protected:
    void OnSelectedChanged(World* newSelection, World* oldSelection) override;
};

}  // namespace Velmora::GameStructure::Worlds::ObjectModel
