/*
 * Turns a change of the selected world into a queued WorldChangedMessage, passing the new
 * selection first, as the message's constructor expects.
 */
#include "velmora/game_structure/worlds/object_model/world_game_item_manager.h"

#include "velmora/game_structure/game_manager.h"
#include "velmora/game_structure/worlds/messages/world_changed_message.h"

namespace Velmora::GameStructure::Worlds::ObjectModel {

void WorldGameItemManager::OnSelectedChanged(World* newSelection, World* oldSelection) {
    GameManager::SafeQueueMessage(Messages::WorldChangedMessage(newSelection, oldSelection));
}

}  // namespace Velmora::GameStructure::Worlds::ObjectModel
