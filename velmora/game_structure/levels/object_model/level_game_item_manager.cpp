/*
 * Turns a change of the selected level into a LevelChangedMessage on the game manager's queue, so
 * receivers can follow the selection without knowing this manager.
 */
#include "velmora/game_structure/levels/object_model/level_game_item_manager.h"

#include "velmora/game_structure/game_manager.h"
#include "velmora/game_structure/levels/messages/level_changed_message.h"

namespace Velmora::GameStructure::Levels::ObjectModel {

void LevelGameItemManager::OnSelectedChanged(Level* newSelection, Level* oldSelection) {
    GameManager::SafeQueueMessage(Messages::LevelChangedMessage(newSelection, oldSelection));
}

}  // namespace Velmora::GameStructure::Levels::ObjectModel
