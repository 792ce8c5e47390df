/*
 * Turns a change of the selected player into a PlayerChangedMessage, which is queued with the new
 * player first and the old one second.
 */
#include "velmora/game_structure/players/object_model/player_game_item_manager.h"

#include "velmora/game_structure/game_manager.h"
#include "velmora/game_structure/players/messages/player_changed_message.h"

namespace Velmora::GameStructure::Players::ObjectModel {

void PlayerGameItemManager::OnSelectedChanged(Player* newSelection, Player* oldSelection) {
    GameManager::SafeQueueMessage(Messages::PlayerChangedMessage(newSelection, oldSelection));
}

}  // namespace Velmora::GameStructure::Players::ObjectModel
