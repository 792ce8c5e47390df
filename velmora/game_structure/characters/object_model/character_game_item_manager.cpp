/*
 * Turns a change of the selected character into a queued message for the rest of the game.
 */
#include "velmora/game_structure/characters/object_model/character_game_item_manager.h"

#include "velmora/game_structure/characters/messages/character_changed_message.h"
#include "velmora/game_structure/game_manager.h"

namespace Velmora::GameStructure::Characters::ObjectModel {

void CharacterGameItemManager::OnSelectedChanged(Character* newSelection, Character* oldSelection) {
    // Both sides take the new selection first, so the arguments pass straight through.
    GameManager::SafeQueueMessage(Messages::CharacterChangedMessage(newSelection, oldSelection));
}

}  // namespace Velmora::GameStructure::Characters::ObjectModel
