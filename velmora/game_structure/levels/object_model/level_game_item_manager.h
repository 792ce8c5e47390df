/*
 * Specialises the generic item manager for levels: construction is inherited, and the one addition
 * is the hook that announces a new selection.
 */
#pragma once
#include "velmora/game_structure/game_items/object_model/game_item_manager.h"
#include "velmora/game_structure/levels/object_model/level.h"

namespace Velmora::GameStructure::Levels::ObjectModel {

class LevelGameItemManager : public GameItems::ObjectModel::GameItemManager<Level> {
public:
    using GameItemManager::GameItemManager;

protected:
    void OnSelectedChanged(Level* newSelection, Level* oldSelection) override;
};

}  // namespace Velmora::GameStructure::Levels::ObjectModel
